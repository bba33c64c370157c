// Opening the 10,000-result research in the real scene, offscreen, against the stand-in
// service on 127.0.0.1 (started here as a process of its own):
//   build/bench/results/bench_results [RUNS]
// - tap to rows: from the tap on the research in the keyword list to the first frame that
//   shows its result rows (median of RUNS runs after one warm-up run);
// - decode: the same answer's bytes decoded into entities (median);
// - resident memory growth: the peak while the screen opens and is flicked through, over the
//   size before the tap, on the first run; then also with filtering, sorting and saving;
// - frame times while the list is flicked from the first row to the last: the list moves
//   160 px (two and a half rows) per frame, a fast fling at 60 frames a second, and each
//   frame is drawn as soon as it is asked for; median and 99th percentile. Besides the list as
//   sent, a filtered list and a sorted one are flicked through the same way;
// - filter: one keystroke in the filter field (typing "women" and deleting it again, letter by
//   letter) to the frame that shows the rows it leaves (median);
// - sort: a change of order (each choice in turn) to the frame that shows it (median);
// - export: the CSV of all 10,000 rows made and written to a file (median).
// The figures come last, as one JSON object on one line.

#include "ResidentMemory.h"
#include "StandInProcess.h"

#include "StandInData.h"
#include "app/Main.h"
#include "app/ScreenCatalog.h"
#include "app/Shell.h"
#include "platform/datamodel/EntityClass.h"
#include "platform/datamodel/EntityListModel.h"
#include "platform/navigation/BrowserOpener.h"
#include "platform/network/PendingCall.h"
#include "services/orvanemobileapi/JsonEntityDecoder.h"
#include "valueObjects/GetResultsResponse.h"
#include "views/KeywordView.h"
#include "views/KeywordsView.h"
#include "views/results/ResultsProxyModel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

using namespace standin::seed;

namespace {

constexpr int flickStepPx = 160;
constexpr int waitLimitMs = 60000;
const QString largeResearch = QStringLiteral("running shoes");

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

double percentile(QList<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return 0;
    const qsizetype rank = qsizetype(std::ceil(fraction * double(values.size()))) - 1;
    return values[std::clamp<qsizetype>(rank, 0, values.size() - 1)];
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

QQuickItem *findVisible(QQuickItem *item, const QString &objectName)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findVisible(child, objectName))
            return found;
    }
    return nullptr;
}

class Scene
{
public:
    Scene(Main *app, QQuickWindow *window)
        : m_app(app)
        , m_window(window)
    { }

    QQuickItem *find(const QString &objectName) const
    {
        return findVisible(m_window->contentItem(), objectName);
    }

    template<class T>
    T *active() const
    {
        return qobject_cast<T *>(m_app->navigator()->activeScreen());
    }

    // Runs events until a frame is drawn after which the condition holds. With redraw, the
    // window is asked for a frame every 16 ms, as a display would; false on time-out.
    bool untilFrame(const std::function<bool()> &condition, bool redraw = true)
    {
        QEventLoop loop;
        bool met = false;
        const auto connection = QObject::connect(m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (condition()) {
                met = true;
                loop.quit();
            }
        });
        QTimer display;
        QObject::connect(&display, &QTimer::timeout, m_window, &QQuickWindow::update);
        if (redraw)
            display.start(16);
        QTimer::singleShot(waitLimitMs, &loop, &QEventLoop::quit);
        m_window->update();
        loop.exec();
        QObject::disconnect(connection);
        return met;
    }

    void settle(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool tap(const QString &objectName)
    {
        QQuickItem *item = find(objectName);
        if (!item)
            return false;
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // The frame times of one pass over the whole list, drawn step by step.
    QList<double> flickThrough(QQuickItem *list)
    {
        QList<double> frames;
        const qreal top = list->property("originY").toReal();
        const qreal end = top + list->property("contentHeight").toReal() - list->height();
        qreal y = top;
        QElapsedTimer frameClock;
        QEventLoop loop;
        const auto step = [&] {
            y = std::min(y + flickStepPx, end);
            frameClock.start();
            list->setProperty("contentY", y);
        };
        const auto connection = QObject::connect(m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (!frameClock.isValid())
                return;
            frames << msSince(frameClock);
            frameClock.invalidate();
            if (y >= end)
                loop.quit();
            else
                QTimer::singleShot(0, &loop, step);
        });
        QTimer::singleShot(waitLimitMs, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, &loop, step);
        loop.exec();
        QObject::disconnect(connection);
        return frames;
    }

private:
    Main *m_app;
    QQuickWindow *m_window;
};

int keywordRowOf(const KeywordsView *list, const QString &label)
{
    datamodel::EntityListModel *rows = list->rows();
    for (int row = 0; row < rows->count(); ++row) {
        if (rows->data(rows->index(row), rows->roleNames().key("label")).toString() == label)
            return row;
    }
    return -1;
}

// The bytes of the large research's answer, as the app receives them.
QByteArray fetchLargeAnswer(Main *app)
{
    QUrl url = app->config().apiOrigin;
    url.setPath(QStringLiteral("/api.json/orvane/2/keywords/%1/results").arg(largeResearchId));
    url.setQuery(QStringLiteral("user=%1&pass=%2").arg(demoUser, demoPassword));
    QByteArray body;
    PendingCall *call = app->network()->get(url, [&body](const QByteArray &bytes) {
        body = bytes;
        return DecodedAnswer(QVariant());
    });
    QEventLoop loop;
    QObject::connect(call, &PendingCall::answered, &loop, &QEventLoop::quit);
    QObject::connect(call, &PendingCall::failed, &loop, &QEventLoop::quit);
    loop.exec();
    delete call;
    return body;
}

QList<double> decodeTimes(const QByteArray &body, int runs)
{
    const datamodel::EntityClass &answerClass
        = valueObjects::GetResultsResponse::staticEntityClass();
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        datamodel::EntityPtr answer = JsonEntityDecoder::shared().decodeEntity(body, answerClass);
        times << msSince(clock);
        if (!answer)
            return {};
    }
    return times;
}

int fail(const char *what)
{
    std::fprintf(stderr, "bench_results: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames are drawn as soon as they are asked for, not on a 5 ms timer.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "0");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    StandInProcess standIn(QStringLiteral(ORVANE_STANDIN_PROGRAM));
    if (!standIn.start())
        return fail(qPrintable(standIn.errorString()));

    QTemporaryDir settings;
    {
        // A plain password as an earlier version kept it: the app signs in with it whether or
        // not a credential store is there to take it over.
        QSettings ini(settings.filePath("OrvaneMobile.ini"), QSettings::IniFormat);
        ini.setValue("username", demoUser);
        ini.setValue("password", demoPassword);
    }
    AppConfig config = AppConfig::buildDefaults();
    config.apiOrigin = standIn.apiOrigin();
    config.feedUrl = standIn.feedUrl();
    config.caCertificatesFile = standIn.caCertificateFile();
    config.settingsFolder = settings.path();
    QTemporaryDir downloads;
    config.downloadsFolder = downloads.path();
    config.credentialService
        = QStringLiteral("OrvaneMobileBench-%1").arg(QCoreApplication::applicationPid());

    Main app(config);
    ScreenCatalog::install(&app);
    app.navigator()->browser()->setRecordOnly(true);
    app.initialize();
    Shell shell;
    if (!shell.load(&app))
        return fail(qPrintable(shell.errors().join('\n')));
    Scene scene(&app, shell.window());

    QList<double> tapToRows;
    QList<double> frames;
    QList<double> filteredFrames;
    QList<double> sortedFrames;
    QList<double> keystrokes;
    QList<double> sorts;
    QList<double> exports;
    double rssGrowthMb = -1;
    // Also after filtering, sorting and saving on the same screen.
    double toolsGrowthMb = -1;
    for (int run = 0; run <= runs; ++run) {
        KeywordsView *list = nullptr;
        int row = -1;
        if (!scene.untilFrame([&] {
                list = scene.active<KeywordsView>();
                row = list && list->keywordsList->isEnabled() ? keywordRowOf(list, largeResearch)
                                                              : -1;
                return row >= 0 && scene.find(QStringLiteral("keywordRow_%1").arg(row));
            }))
            return fail("the keyword list did not show the research");
        scene.settle(run == 0 ? 800 : 300); // the splash fades out, the last screen is gone

        const bool measureMemory = run == 0;
        const bool resetPeak = measureMemory && ResidentMemory::resetPeak();
        const long long before = ResidentMemory::current();
        QElapsedTimer clock;
        clock.start();
        if (!scene.tap(QStringLiteral("keywordRow_%1").arg(row)))
            return fail("the research row cannot be tapped");
        if (!scene.untilFrame([&] {
                const KeywordView *view = scene.active<KeywordView>();
                return view && view->rows()->count() > 0 && scene.find("resultRow_0");
            }))
            return fail("the results did not show");
        const double elapsed = msSince(clock);
        if (run > 0)
            tapToRows << elapsed;

        QQuickItem *results = scene.find(QStringLiteral("resultsList"));
        if (run < 3 && results) // three passes give thousands of frames
            frames << scene.flickThrough(results);

        if (measureMemory && resetPeak)
            rssGrowthMb = double(ResidentMemory::peak() - before) / (1024.0 * 1024.0);
        KeywordView *view = scene.active<KeywordView>();
        // The frame after the change that shows the rows as chosen.
        const auto shown = [&] {
            return results && results->property("count").toInt() == view->shownRows()->count();
        };
        if (run < 3) {
            view->searchBtn_clickHandler();
            const QString word = QStringLiteral("women");
            QStringList typed;
            for (qsizetype length = 1; length <= word.size(); ++length)
                typed << word.left(length);
            for (qsizetype length = word.size() - 1; length >= 0; --length)
                typed << word.left(length);
            for (const QString &text : typed) {
                QElapsedTimer keystroke;
                keystroke.start();
                view->filterInput->setText(text);
                if (!scene.untilFrame(shown, false))
                    return fail("the filtered rows did not show");
                keystrokes << msSince(keystroke);
            }
            view->filterInput->setText(QStringLiteral("for"));
            scene.untilFrame(shown, false);
            if (results)
                filteredFrames << scene.flickThrough(results);
            view->closeFilterBtn_clickHandler();

            const int choices = int(view->sortChoices().size());
            for (int i = 1; i <= choices; ++i) {
                QElapsedTimer sort;
                sort.start();
                view->sortBtn_changeHandler(i % choices);
                if (!scene.untilFrame(shown, false))
                    return fail("the sorted rows did not show");
                sorts << msSince(sort);
            }
            view->sortBtn_changeHandler(5); // lowest cost per click
            scene.untilFrame(shown, false);
            if (results)
                sortedFrames << scene.flickThrough(results);
            view->sortBtn_changeHandler(0);

            QElapsedTimer save;
            save.start();
            view->exportBtn_clickHandler();
            if (!scene.untilFrame([&] { return view->exportNotice->isVisible(); }))
                return fail("the rows were not saved");
            exports << msSince(save);
            if (!view->exportNotice->text().startsWith(QStringLiteral("Saved 10,000")))
                return fail(qPrintable(view->exportNotice->text()));
        }
        if (measureMemory && resetPeak)
            toolsGrowthMb = double(ResidentMemory::peak() - before) / (1024.0 * 1024.0);
        if (!scene.tap(QStringLiteral("backBtn")))
            return fail("no back button");
    }

    const QByteArray body = fetchLargeAnswer(&app);
    const QList<double> decode = decodeTimes(body, 15);
    if (decode.isEmpty())
        return fail("the answer did not decode");

    std::printf("tap to rows: median %.1f ms over %d runs (min %.1f, max %.1f)\n",
        median(tapToRows), runs, *std::min_element(tapToRows.cbegin(), tapToRows.cend()),
        *std::max_element(tapToRows.cbegin(), tapToRows.cend()));
    std::printf("decode of the same answer (%lld bytes): median %.1f ms\n",
        static_cast<long long>(body.size()), median(decode));
    std::printf("resident memory growth: %.1f MB opening and flicking, %.1f MB with filtering, "
                "sorting and saving as well\n",
        rssGrowthMb, toolsGrowthMb);
    const auto printFrames = [](const char *what, const QList<double> &times) {
        std::printf("frames while flicking %s: %lld, median %.2f ms, 99th percentile %.2f ms, "
                    "max %.2f ms\n",
            what, static_cast<long long>(times.size()), median(times), percentile(times, 0.99),
            times.isEmpty() ? 0.0 : *std::max_element(times.cbegin(), times.cend()));
    };
    printFrames("the rows as sent", frames);
    printFrames("filtered rows", filteredFrames);
    printFrames("sorted rows", sortedFrames);
    std::printf("keystroke to filtered rows: median %.2f ms, max %.2f ms over %lld\n",
        median(keystrokes), *std::max_element(keystrokes.cbegin(), keystrokes.cend()),
        static_cast<long long>(keystrokes.size()));
    std::printf("change of order to sorted rows: median %.2f ms, max %.2f ms over %lld\n",
        median(sorts), *std::max_element(sorts.cbegin(), sorts.cend()),
        static_cast<long long>(sorts.size()));
    std::printf("CSV of 10,000 rows written: median %.2f ms\n", median(exports));
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    const QJsonObject figures {
        {"tap_to_rows_ms", rounded(median(tapToRows))},
        {"decode_ms", rounded(median(decode))},
        {"rss_growth_mb", rounded(rssGrowthMb)},
        {"rss_growth_tools_mb", rounded(toolsGrowthMb)},
        {"frame_median_ms", rounded(median(frames))},
        {"frame_p99_ms", rounded(percentile(frames, 0.99))},
        {"filtered_frame_p99_ms", rounded(percentile(filteredFrames, 0.99))},
        {"sorted_frame_p99_ms", rounded(percentile(sortedFrames, 0.99))},
        {"filter_ms", rounded(median(keystrokes))},
        {"sort_ms", rounded(median(sorts))},
        {"export_ms", rounded(median(exports))},
    };
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
    return 0;
}
