#include "app/Shell.h"

#include "Main.h"
#include "app/PlatformQmlTypes.h"
#include "platform/display/DensityClass.h"
#include "platform/navigation/Navigator.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>

namespace {
const QUrl shellUrl(QStringLiteral("qrc:/Orvane/qml/Shell.qml"));
}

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
    delete m_engine;
}

QList<FontWarmUp::Style> Shell::firstFrameTextStyles()
{
    return {
        {19, QFont::Medium}, // the title
        {12, QFont::Normal}, // the tab labels
        {18, QFont::Normal}, // headlines (the sign-in form's)
        {14, QFont::Normal}, // controls and their texts
        {14, QFont::Medium}, // buttons
        {16, QFont::Normal}, // rows
        {13, QFont::Normal}, // the rows' message lines, captions
        {15, QFont::Normal}, // body text
        {36, QFont::Light}, // the product's name on the splash
    };
}

void Shell::startLoading()
{
    if (!m_component)
        m_component = new QQmlComponent(m_engine, shellUrl, QQmlComponent::Asynchronous, this);
}

void Shell::show(Main *app)
{
    startLoading();
    auto whenCompiled = [this, app] {
        if (m_component->isLoading())
            return;
        create(app);
        if (m_window)
            emit loaded();
        else
            emit failed();
    };
    if (m_component->isLoading())
        connect(m_component, &QQmlComponent::statusChanged, this, whenCompiled);
    else // announced from the event loop, as when it had to wait
        QMetaObject::invokeMethod(this, whenCompiled, Qt::QueuedConnection);
}

bool Shell::load(Main *app)
{
    // A compile already under way is waited for by a synchronous load of the same file.
    if (m_component && m_component->isLoading()) {
        delete m_component;
        m_component = nullptr;
    }
    if (!m_component)
        m_component = new QQmlComponent(m_engine, shellUrl, QQmlComponent::PreferSynchronous, this);
    create(app);
    return m_window;
}

void Shell::create(Main *app)
{
    m_engine->setProperty(
        ForeignColourScheme::colourSchemeProperty, QVariant::fromValue(app->colourScheme()));
    QObject *root = m_component->isReady() ? m_component->createWithInitialProperties(
                        {{QStringLiteral("app"), QVariant::fromValue(app)}})
                                           : nullptr;
    for (const QQmlError &error : m_component->errors())
        m_errors.append(error.toString());
    m_component->deleteLater();
    m_component = nullptr;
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
}
