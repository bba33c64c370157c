#include "app/Shell.h"

#include "core/application/Main.h"
#include "core/display/DensityClass.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/StackEntry.h"
#include "core/notices/Announcer.h"
#include "core/ui/CoreQmlTypes.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <utility>

namespace {
const QUrl shellUrl(QStringLiteral("qrc:/Orvane/Shell.qml"));
const QUrl bodyUrl(QStringLiteral("qrc:/Orvane/ShellBody.qml"));

// Calls done from the event loop once component has compiled (or failed to).
template<typename Done>
void whenCompiled(QQmlComponent *component, QObject *receiver, Done done)
{
    if (component->isLoading()) {
        QObject::connect(component, &QQmlComponent::statusChanged, receiver, [component, done] {
            if (!component->isLoading())
                done();
        });
    } else { // announced from the event loop, as when it had to wait
        QMetaObject::invokeMethod(receiver, done, Qt::QueuedConnection);
    }
}
} // namespace

Shell::Shell(QObject *parent)
    : QObject(parent)
    , m_density(new DensityClass(this))
    , m_engine(new QQmlApplicationEngine(this))
{
    // qrc:/ is not an import path by default in this Qt version; the app's module lives there.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    connect(m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            m_errors.append(warning.toString());
    });
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_density->setDevicePixelRatio(screen->devicePixelRatio());
    m_engine->setProperty(ForeignDensity::densityProperty, QVariant::fromValue(m_density));
}

Shell::~Shell()
{
    // The pages go before the screens they show; a shell still compiling stops, before its
    // engine goes.
    delete m_window;
    delete m_component;
    delete m_bodyComponent;
    delete m_firstPage;
    delete m_engine;
}

QList<FontWarmUp::Style> Shell::firstFrameTextStyles()
{
    return {
        {36, QFont::Light}, // the product's name on the splash, in the window's first frame
        {19, QFont::Medium}, // the title
        {12, QFont::Normal}, // the tab labels
        {18, QFont::Normal}, // headlines (the sign-in form's)
        {14, QFont::Normal}, // controls and their texts
        {14, QFont::Medium}, // buttons
        {16, QFont::Normal}, // rows
        {16, QFont::Medium}, // list rows, which take the weight of Material's list font
        {13, QFont::Normal}, // the rows' message lines, captions
        {15, QFont::Normal}, // body text
    };
}

void Shell::startLoading()
{
    if (!m_window)
        compile(m_component, shellUrl, QQmlComponent::Asynchronous);
}

void Shell::compile(QQmlComponent *&component, const QUrl &url, QQmlComponent::CompilationMode mode)
{
    if (!component)
        component = new QQmlComponent(m_engine, url, mode, this);
}

void Shell::show(Main *app)
{
    startLoading();
    whenCompiled(m_component, this, [this, app] {
        // The loader thread goes on to the controls while this thread makes and draws the
        // window.
        compile(m_bodyComponent, bodyUrl, QQmlComponent::Asynchronous);
        if (const StackEntry *top = app->navigator()->currentEntry())
            compile(m_firstPage, top->page(), QQmlComponent::Asynchronous);
        makeWindow(app);
        if (!m_window) {
            emit failed();
            return;
        }
        emit windowMade();
        whenCompiled(m_bodyComponent, this, [this, app] {
            makeBody(app);
            delete std::exchange(m_firstPage, nullptr);
            if (m_body)
                emit loaded();
            else
                emit failed();
        });
    });
}

bool Shell::load(Main *app)
{
    // A compile already under way is waited for by a synchronous load of the same file.
    for (QQmlComponent **component : {&m_component, &m_bodyComponent}) {
        if (*component && (*component)->isLoading())
            delete std::exchange(*component, nullptr);
    }
    if (!m_window) {
        compile(m_component, shellUrl, QQmlComponent::PreferSynchronous);
        makeWindow(app);
    }
    if (m_window && !m_body) {
        compile(m_bodyComponent, bodyUrl, QQmlComponent::PreferSynchronous);
        makeBody(app);
    }
    return m_body;
}

QObject *Shell::make(QQmlComponent *&component, Main *app, QQuickItem *parentItem)
{
    QObject *made
        = component->isReady() ? component->beginCreate(m_engine->rootContext()) : nullptr;
    if (made) {
        // In its place before its bindings first run, so that they see its real size.
        if (auto *item = qobject_cast<QQuickItem *>(made); item && parentItem) {
            item->setParentItem(parentItem);
            item->setParent(parentItem); // it goes with the window
        }
        component->setInitialProperties(made, {{QStringLiteral("app"), QVariant::fromValue(app)}});
        component->completeCreate();
    }
    for (const QQmlError &error : component->errors())
        m_errors.append(error.toString());
    component->deleteLater();
    component = nullptr;
    return made;
}

void Shell::makeWindow(Main *app)
{
    m_engine->setProperty(
        ForeignColourScheme::colourSchemeProperty, QVariant::fromValue(app->colourScheme()));
    QObject *root = make(m_component, app);
    m_window = qobject_cast<QQuickWindow *>(root);
    if (!m_window) {
        delete root;
        if (m_errors.isEmpty())
            m_errors.append(QStringLiteral("the shell did not create a window"));
        return;
    }
    auto followScreen = [this] { m_density->setDevicePixelRatio(m_window->devicePixelRatio()); };
    followScreen();
    connect(m_window, &QWindow::screenChanged, this, followScreen);
    // What finishes while the user is elsewhere is told on the desktop, and brings it up.
    app->announcer()->setWindow(m_window);
}

void Shell::makeBody(Main *app)
{
    m_body = make(m_bodyComponent, app, m_window->contentItem());
    if (m_body)
        m_window->setProperty("bodyMade", true);
    else if (m_errors.isEmpty())
        m_errors.append(QStringLiteral("the shell did not create its body"));
}
