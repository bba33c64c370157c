#include "ListMeasurement.h"

#include "ListFigures.h"

#include "ResidentMemory.h"
#include "app/ScreenCatalog.h"
#include "app/Shell.h"
#include "core/application/Main.h"
#include "core/datamodel/EntityListModel.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/StackEntry.h"
#include "core/navigation/TabStack.h"
#include "core/network/PendingCallHolder.h"
#include "news/NewsView.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {

// Long enough for the splash to fade and the first tab to settle.
constexpr int settleMs = 1200;
// Long enough for the news page to be made and drawn; the feed must come later than this.
constexpr int pageSettleMs = 800;
// A brisk flick: about 3,600 logical pixels a second at 60 frames a second.
constexpr double pixelsPerFrame = 60;
constexpr double mebibyte = 1024.0 * 1024.0;

} // namespace

using ListFigures::findItem;
using ListFigures::percentile;

ListMeasurement::ListMeasurement(const QUrl &feedUrl, QObject *parent)
    : QObject(parent)
    , m_feedUrl(feedUrl)
{ }

ListMeasurement::~ListMeasurement()
{
    delete m_shell;
    delete m_app;
}

void ListMeasurement::start()
{
    AppConfig config = AppConfig::buildDefaults();
    config.feedUrl = m_feedUrl;
    config.settingsFolder = m_settings.path();
    config.credentialService
        = QStringLiteral("OrvaneMobileBench-%1").arg(QCoreApplication::applicationPid());
    m_app = new Main(config);
    ScreenCatalog::install(m_app);
    m_app->navigator()->browser()->setRecordOnly(true);
    m_app->initialize();
    m_shell = new Shell;
    if (!m_shell->load(m_app)) {
        fail(QStringLiteral("the UI failed to load: ") + m_shell->errors().join(u'\n'));
        return;
    }
    connect(m_shell->window(), &QQuickWindow::frameSwapped, this, &ListMeasurement::frameDone);
    QTimer::singleShot(settleMs, this, &ListMeasurement::showNews);
    QTimer::singleShot(120000, this, [this] { fail(QStringLiteral("no result within 120 s")); });
}

void ListMeasurement::showNews()
{
    const long long beforeTab = ResidentMemory::current();
    if (!ResidentMemory::resetPeak()) {
        fail(QStringLiteral("cannot reset the peak of resident memory"));
        return;
    }
    m_app->navigator()->setCurrentTab(Main::NewsTab);
    auto *news
        = qobject_cast<NewsView *>(m_app->navigator()->stack(Main::NewsTab)->at(0)->screen());
    if (!news) {
        fail(QStringLiteral("the news list is not up"));
        return;
    }
    connect(news->getDataResult(), &PendingCallHolder::fault, this,
        [this] { fail(QStringLiteral("the feed did not load")); });
    // The page is up and waits for the feed, which the stand-in holds back for a while: from
    // here on, what grows is the feed's doing.
    QTimer::singleShot(pageSettleMs, this, [this, news, beforeTab] {
        if (news->rows()->count() > 0) {
            fail(QStringLiteral("the feed arrived before the page had settled"));
            return;
        }
        m_figures[QStringLiteral("page_growth_mb")]
            = double(ResidentMemory::peak() - beforeTab) / mebibyte;
        m_baselineBytes = ResidentMemory::current();
        ResidentMemory::resetPeak();
        // Reached after the screen's own handler: the answer is decoded and bound to the list,
        // whose rows are not drawn yet.
        connect(news->getDataResult(), &PendingCallHolder::result, this, [this] {
            m_figures[QStringLiteral("answer_growth_mb")]
                = double(ResidentMemory::peak() - m_baselineBytes) / mebibyte;
        });
        // The first frame that shows rows.
        auto *watch = new QObject(this);
        connect(m_shell->window(), &QQuickWindow::frameSwapped, watch, [this, news, watch] {
            if (news->rows()->count() == 0)
                return;
            delete watch;
            // A moment for the rows' delegates to finish their first layout.
            QTimer::singleShot(300, this, &ListMeasurement::listed);
        });
    });
}

void ListMeasurement::listed()
{
    const long long peak = ResidentMemory::peak();
    m_figures[QStringLiteral("rss_growth_mb")] = double(peak - m_baselineBytes) / mebibyte;
    m_list = findItem(m_shell->window()->contentItem(), QStringLiteral("newsList"));
    if (!m_list) {
        fail(QStringLiteral("no item newsList in the scene"));
        return;
    }
    auto *news
        = qobject_cast<NewsView *>(m_app->navigator()->stack(Main::NewsTab)->at(0)->screen());
    m_figures[QStringLiteral("rows")] = news->rows()->count();
    m_flicking = true;
    nextFrame();
}

// Moves the list by one frame's distance; the frame that shows it ends in frameDone().
void ListMeasurement::nextFrame()
{
    const bool atEnd = m_list->property("atYEnd").toBool();
    if (atEnd) {
        m_flicking = false;
        m_figures[QStringLiteral("frames")] = int(m_frameMs.size());
        m_figures[QStringLiteral("frame_median_ms")] = percentile(m_frameMs, 0.5);
        m_figures[QStringLiteral("frame_p99_ms")] = percentile(m_frameMs, 0.99);
        m_done = true;
        emit finished(true);
        return;
    }
    m_frameClock.start();
    m_list->setProperty("contentY", m_list->property("contentY").toDouble() + pixelsPerFrame);
    m_shell->window()->update();
}

void ListMeasurement::frameDone()
{
    if (!m_flicking || !m_frameClock.isValid())
        return;
    m_frameMs.push_back(double(m_frameClock.nsecsElapsed()) / 1e6);
    m_frameClock.invalidate();
    // The next move after this frame's events, as a finger's next step would come.
    QTimer::singleShot(0, this, &ListMeasurement::nextFrame);
}

void ListMeasurement::fail(const QString &why)
{
    if (m_done)
        return;
    m_done = true;
    m_flicking = false;
    m_error = why;
    emit finished(false);
}
