/*
 * Puts the QML scene over an application object. The constructor readies the engine, so that
 * load() finds the density, the colour scheme and the app object in place and QML warnings already
 * collected; load() then takes the first root object as the window and ties the density to it.
 */
#include "app/Shell.h"

#include "Main.h"
#include "app/PlatformQmlTypes.h"
#include "platform/display/DensityClass.h"
#include "platform/navigation/Navigator.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>

Shell::Shell(Main *app, QObject *parent)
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
    // No window exists yet, so the primary screen gives a first ratio, which load() replaces with
    // the window's own.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_density->setDevicePixelRatio(screen->devicePixelRatio());
    m_engine->setProperty(ForeignDensity::densityProperty, QVariant::fromValue(m_density));
    m_engine->setProperty(
        ForeignColourScheme::colourSchemeProperty, QVariant::fromValue(app->colourScheme()));
    // Initial properties reach only root objects created afterwards, so they are set before
    // load().
    m_engine->setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app)}});
}

Shell::~Shell()
{
    // The pages go before the screens they show.
    delete m_engine;
}

bool Shell::load()
{
    m_engine->load(QUrl(QStringLiteral("qrc:/Orvane/qml/Shell.qml")));
    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        // A root that is not a window may bring no warning, yet callers print errors() as the
        // reason.
        if (m_errors.isEmpty())
            m_errors.append(QStringLiteral("the shell did not create a window"));
        return false;
    }
    auto followScreen = [this] { m_density->setDevicePixelRatio(m_window->devicePixelRatio()); };
    followScreen();
    connect(m_window, &QWindow::screenChanged, this, followScreen);
    return true;
}
