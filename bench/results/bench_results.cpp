// Opening a large research in the real scene, offscreen, against the stand-in service on
// 127.0.0.1 (started here as a process of its own, its large research holding ROWS results):
//   build/bench/results/bench_results [RUNS]              1,000, 10,000 and 99,999 rows
//   build/bench/results/bench_results --rows ROWS [RUNS]  one size
// Without --rows each size is measured in a process of its own, so that no size inherits the
// memory of another, and the figures are put side by side with their growth per 10 times the
// rows. For each size:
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
//   letter) to the frame that shows the rows it leaves: the first letter, the clearing of the
//   last one, and every keystroke (median and max over three runs);
// - sort: a change of order (each choice in turn) to the frame that shows it, by order (the
//   slowest of three runs) and over all orders (median);
// - export: the CSV of all rows made and written to a file (median);
// - chart: the tap on the chart button to the frame that shows the chart of all rows, and
//   frame times while every dot of it is drawn anew in each frame (median, 99th percentile).
// The figures come last, as one JSON object on one line.

#include "ResidentMemory.h"
#include "StandInProcess.h"

#include "StandInData.h"
#include "app/ScreenCatalog.h"
#include "app/Shell.h"
#include "core/application/Main.h"
#include "core/datamodel/EntityClass.h"
#include "core/datamodel/EntityListModel.h"
#include "core/navigation/BrowserOpener.h"
#include "core/network/PendingCall.h"
#include "core/service/JsonEntityDecoder.h"
#include "core/valueObjects/GetResultsResponse.h"
#include "research/KeywordView.h"
#include "research/KeywordsView.h"
#include "research/results/ResultsProxyModel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickPaintedItem>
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
#include <map>

#include "app/QmlModules.h"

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

    // The frame times of `count` frames that each draw the item anew (a painted item is
    // painted again).
    QList<double> redrawn(QQuickItem *item, int count)
    {
        auto *painted = qobject_cast<QQuickPaintedItem *>(item);
        return framesOf(
            [item, painted] {
                if (painted)
                    painted->update();
                else
                    item->update();
            },
            [count](const QList<double> &frames) { return frames.size() >= count; });
    }

    // The frame times of one pass over the whole list, drawn step by step.
    QList<double> flickThrough(QQuickItem *list)
    {
        const qreal top = list->property("originY").toReal();
        const qreal end = top + list->property("contentHeight").toReal() - list->height();
        qreal y = top;
        return framesOf(
            [list, end, &y] {
                y = std::min(y + flickStepPx, end);
                list->setProperty("contentY", y);
            },
            [end, &y](const QList<double> &) { return y >= end; });
    }

    // The time of each frame that follows a change, one change after the other frame, until
    // done says so or the wait limit passes.
    QList<double> framesOf(
        const std::function<void()> &change, const std::function<bool(const QList<double> &)> &done)
    {
        QList<double> frames;
        QElapsedTimer frameClock;
        QEventLoop loop;
        const auto step = [&] {
            frameClock.start();
            change();
        };
        const auto connection = QObject::connect(m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (!frameClock.isValid())
                return;
            frames << msSince(frameClock);
            frameClock.invalidate();
            if (done(frames))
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

int measure(int resultRows, int runs)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    StandInProcess standIn(QStringLiteral(ORVANE_STANDIN_PROGRAM),
        {QStringLiteral("--large-results"), QString::number(resultRows)});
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
    QList<double> firstLetters;
    QList<double> clearings;
    QList<double> sorts;
    // The slowest time of each order, by its place in the menu.
    std::map<int, double> sortByChoice;
    QStringList sortNames;
    QList<double> exports;
    QList<double> chartOpenings;
    QList<double> chartFrames;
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
        // Three passes give thousands of frames; past 10,000 rows one gives tens of thousands.
        const int flickRuns = resultRows > 10000 ? 1 : 3;
        if (run < flickRuns && results)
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
            for (qsizetype i = 0; i < typed.size(); ++i) {
                QElapsedTimer keystroke;
                keystroke.start();
                view->filterInput->setText(typed.at(i));
                if (!scene.untilFrame(shown, false))
                    return fail("the filtered rows did not show");
                const double time = msSince(keystroke);
                keystrokes << time;
                if (i == 0)
                    firstLetters << time;
                if (i == typed.size() - 1)
                    clearings << time;
            }
            view->filterInput->setText(QStringLiteral("for"));
            scene.untilFrame(shown, false);
            if (results && run < flickRuns)
                filteredFrames << scene.flickThrough(results);
            view->closeFilterBtn_clickHandler();

            sortNames = view->sortChoices();
            const int choices = int(sortNames.size());
            for (int i = 1; i <= choices; ++i) {
                QElapsedTimer sort;
                sort.start();
                view->sortBtn_changeHandler(i % choices);
                if (!scene.untilFrame(shown, false))
                    return fail("the sorted rows did not show");
                const double time = msSince(sort);
                sorts << time;
                double &slowest = sortByChoice[i % choices];
                slowest = std::max(slowest, time);
            }
            view->sortBtn_changeHandler(5); // lowest cost per click
            scene.untilFrame(shown, false);
            if (results && run < flickRuns)
                sortedFrames << scene.flickThrough(results);
            view->sortBtn_changeHandler(0);

            QElapsedTimer save;
            save.start();
            view->exportBtn_clickHandler();
            if (!scene.untilFrame([&] { return view->exportNotice->isVisible(); }))
                return fail("the rows were not saved");
            exports << msSince(save);
            const QString saved
                = QStringLiteral("Saved %1 ")
                      .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(resultRows));
            if (!view->exportNotice->text().startsWith(saved))
                return fail(qPrintable(view->exportNotice->text()));
        }
        if (measureMemory && resetPeak)
            toolsGrowthMb = double(ResidentMemory::peak() - before) / (1024.0 * 1024.0);
        if (run < 3) {
            QElapsedTimer opening;
            opening.start();
            view->chartBtn_clickHandler();
            QQuickItem *chart = nullptr;
            if (!scene.untilFrame([&] {
                    chart = scene.find(QStringLiteral("resultsChart"));
                    return chart && view->chartPoints()->count() == resultRows;
                }))
                return fail("the chart did not show");
            chartOpenings << msSince(opening);
            chartFrames << scene.redrawn(chart, 120);
            view->closeChartBtn_clickHandler();
        }
        if (!scene.tap(QStringLiteral("backBtn")))
            return fail("no back button");
    }

    const QByteArray body = fetchLargeAnswer(&app);
    const QList<double> decode = decodeTimes(body, 15);
    if (decode.isEmpty())
        return fail("the answer did not decode");

    std::printf("%d result rows\n", resultRows);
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
    const double slowestSort = *std::max_element(sorts.cbegin(), sorts.cend());
    std::printf("keystroke to filtered rows: median %.2f ms, max %.2f ms over %lld; first letter "
                "median %.2f ms, max %.2f; clearing median %.2f ms, max %.2f\n",
        median(keystrokes), *std::max_element(keystrokes.cbegin(), keystrokes.cend()),
        static_cast<long long>(keystrokes.size()), median(firstLetters),
        *std::max_element(firstLetters.cbegin(), firstLetters.cend()), median(clearings),
        *std::max_element(clearings.cbegin(), clearings.cend()));
    std::printf("change of order to sorted rows: median %.2f ms, max %.2f ms over %lld\n",
        median(sorts), slowestSort, static_cast<long long>(sorts.size()));
    QJsonObject sortFigures;
    for (const auto &[choice, time] : sortByChoice) {
        std::printf("  %-22s slowest %.2f ms\n", qPrintable(sortNames.value(choice)), time);
        sortFigures.insert(sortNames.value(choice), std::round(time * 100) / 100);
    }
    std::printf("CSV of %d rows written: median %.2f ms\n", resultRows, median(exports));
    std::printf("chart: tap to the chart of %d dots median %.2f ms; frames drawing every dot: "
                "%lld, median %.2f ms, 99th percentile %.2f ms\n",
        resultRows, median(chartOpenings), static_cast<long long>(chartFrames.size()),
        median(chartFrames), percentile(chartFrames, 0.99));
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    const QJsonObject figures {
        {"rows", resultRows},
        {"tap_to_rows_ms", rounded(median(tapToRows))},
        {"decode_ms", rounded(median(decode))},
        {"rss_growth_mb", rounded(rssGrowthMb)},
        {"rss_growth_tools_mb", rounded(toolsGrowthMb)},
        {"frame_median_ms", rounded(median(frames))},
        {"frame_p99_ms", rounded(percentile(frames, 0.99))},
        {"filtered_frame_p99_ms", rounded(percentile(filteredFrames, 0.99))},
        {"sorted_frame_p99_ms", rounded(percentile(sortedFrames, 0.99))},
        {"filter_ms", rounded(median(keystrokes))},
        {"filter_max_ms", rounded(*std::max_element(keystrokes.cbegin(), keystrokes.cend()))},
        {"filter_first_letter_ms", rounded(median(firstLetters))},
        {"filter_clear_ms", rounded(median(clearings))},
        {"sort_ms", rounded(median(sorts))},
        {"sort_max_ms", rounded(slowestSort)},
        {"sort_by_order_ms", sortFigures},
        {"export_ms", rounded(median(exports))},
        {"chart_open_ms", rounded(median(chartOpenings))},
        {"chart_frame_median_ms", rounded(median(chartFrames))},
        {"chart_frame_p99_ms", rounded(percentile(chartFrames, 0.99))},
    };
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
    return 0;
}

// Each size in a process of its own; their figures side by side.
int measureEverySize(const QString &program, int runs)
{
    const QList<int> sizes {1000, 10000, standin::seed::largeResearchMaxResults};
    QList<QJsonObject> figures;
    for (const int size : sizes) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(
            program, {QStringLiteral("--rows"), QString::number(size), QString::number(runs)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0)
            return fail(qPrintable(QStringLiteral("the run of %1 rows failed").arg(size)));
        const QByteArray output = child.readAllStandardOutput();
        std::printf("%s\n", output.constData());
        const QList<QByteArray> lines = output.trimmed().split('\n');
        figures << QJsonDocument::fromJson(lines.constLast()).object();
    }
    // A figure in a row, the sizes in columns, then what ten times the rows cost.
    std::printf(
        "%-24s %10s %10s %10s %8s %8s\n", "figure", "1,000", "10,000", "99,999", "x 10k", "x 100k");
    const QStringList keys = figures.constFirst().keys();
    QJsonObject all;
    for (const QString &key : keys) {
        if (!figures.constFirst().value(key).isDouble() || key == QLatin1String("rows"))
            continue;
        QList<double> values;
        for (const QJsonObject &one : figures)
            values << one.value(key).toDouble();
        const auto ratio
            = [](double larger, double smaller) { return smaller > 0 ? larger / smaller : 0.0; };
        std::printf("%-24s %10.2f %10.2f %10.2f %8.1f %8.1f\n", qPrintable(key), values[0],
            values[1], values[2], ratio(values[1], values[0]), ratio(values[2], values[1]));
    }
    for (qsizetype i = 0; i < sizes.size(); ++i)
        all.insert(QString::number(sizes[i]), figures[i]);
    std::printf("%s\n", QJsonDocument(all).toJson(QJsonDocument::Compact).constData());
    return 0;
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
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    int rows = 0;
    if (arguments.size() >= 2 && arguments.constFirst() == QLatin1String("--rows")) {
        rows = arguments.at(1).toInt();
        arguments.remove(0, 2);
        if (rows < 1 || rows > standin::seed::largeResearchMaxResults)
            return fail("--rows takes 1 to 99999");
    }
    const int runs = arguments.isEmpty() ? 9 : std::max(1, arguments.constFirst().toInt());
    return rows > 0 ? measure(rows, runs)
                    : measureEverySize(QCoreApplication::applicationFilePath(), runs);
}
