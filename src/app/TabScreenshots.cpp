/*
 * Grabs the window tab by tab from single-shot timers, so that the event loop can draw between
 * pictures. shootNext() re-arms itself until the tabs run out, then finished() carries the exit
 * code.
 */
#include "app/TabScreenshots.h"

#include "core/application/Main.h"
#include "core/navigation/Navigator.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {
// Indexed by currentTab(), so the order must match that in which ScreenCatalog::install() adds the
// tabs.
const char *const tabNames[] = {"keywords", "news", "settings"};
// Long enough for the splash to fade and for answers from a local service to arrive.
constexpr int settleMs = 1500;
} // namespace

TabScreenshots::TabScreenshots(
    Main *app, QQuickWindow *window, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_window(window)
    , m_folder(folder)
{ }

void TabScreenshots::start()
{
    QDir().mkpath(m_folder);
    QTimer::singleShot(settleMs, this, &TabScreenshots::shootNext);
}

void TabScreenshots::shootNext()
{
    const int tab = m_app->navigator()->currentTab();
    const QString file = QDir(m_folder).filePath(QString::fromLatin1(tabNames[tab]) + ".png");
    if (!m_window->grabWindow().save(file)) {
        std::fprintf(stderr, "orvane-mobile: could not save %s\n", qPrintable(file));
        // A failed save does not stop the run, but makes the exit code 1.
        ++m_failures;
    }
    // With three tabs m_next becomes 1, 2, then 3, which ends the run.
    if (++m_next >= m_app->navigator()->tabCount()) {
        emit finished(m_failures ? 1 : 0);
        return;
    }
    m_app->navigator()->setCurrentTab(m_next);
    QTimer::singleShot(settleMs / 3, this, &TabScreenshots::shootNext);
}
