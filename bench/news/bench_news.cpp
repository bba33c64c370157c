// The news tab against the stand-in's feed on 127.0.0.1, which this program starts itself:
//  - start_to_rows_ms: from process start of the app, opened on the News tab, to its first
//    frame with news rows (the usual feed); median of several runs after a warm-up run;
//  - feed_bytes: the size of the 1,000-item feed;
//  - rss_growth_mb: peak growth of resident memory while that feed is loaded and listed,
//    from the moment the news page is up and waiting for it (the page's own cost before the
//    feed arrives is printed beside it);
//  - frame_median_ms, frame_p99_ms: frame times while the list is moved from top to bottom.
// The list figures come from a child process (this program with --measure-list URL), so that
// the stand-in's own memory is not counted; the medians of a few such runs are reported.
// The figures are printed last, as one JSON object on one line.
#include "ContentRun.h"
#include "FeedService.h"
#include "ListMeasurement.h"
#include "StandInService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/QmlModules.h"

namespace {

constexpr int startRuns = 11;
constexpr int listRuns = 3;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QProcessEnvironment offscreenEnvironment(const QTemporaryDir &config)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.filePath("config"));
    const QString runtime = config.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_CONTROLS_HOVER_ENABLED", "0");
    return environment;
}

// Runs a program to its end with the stand-in still answering; its standard output, or
// nothing when it failed.
std::optional<QByteArray> run(
    const QString &program, const QStringList &arguments, const QTemporaryDir &config)
{
    QProcess process;
    process.setProcessEnvironment(offscreenEnvironment(config));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

int measureList(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Orvane"));
    QGuiApplication::setApplicationName(QStringLiteral("OrvaneMobile"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    ListMeasurement measurement(QUrl(QString::fromLocal8Bit(argv[2])));
    int exitCode = 1;
    QObject::connect(&measurement, &ListMeasurement::finished, &application, [&](bool ok) {
        exitCode = ok ? 0 : 1;
        if (ok)
            std::printf("%s\n",
                QJsonDocument(measurement.figures()).toJson(QJsonDocument::Compact).constData());
        else
            std::fprintf(stderr, "bench_news: %s\n", qPrintable(measurement.error()));
        QCoreApplication::exit(exitCode);
    });
    measurement.start();
    application.exec();
    return exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--measure-list") == 0)
        return measureList(argc, argv);

    QCoreApplication application(argc, argv);
    standin::StandInService service;
    if (!service.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    QTemporaryDir config;
    const QString app = QStringLiteral(ORVANE_APP_BINARY);

    std::vector<double> startTimes;
    for (int i = 0; i <= startRuns; ++i) {
        const std::optional<ContentTimes> times = runUntilContent(app,
            {"--start-tab", "news", "--api-origin", service.apiOrigin().toString(), "--feed-url",
                service.feedUrl().toString(), "--ca-certificates", service.caCertificateFile()},
            offscreenEnvironment(config));
        if (!times) {
            std::fprintf(stderr, "bench_news: start run %d failed\n", i);
            return 1;
        }
        if (i > 0) // the first run warms the caches
            startTimes.push_back(times->toRowsMs);
    }
    std::printf("start to news rows: median %.1f ms over %d runs (min %.1f, max %.1f)\n",
        median(startTimes), startRuns, *std::min_element(startTimes.begin(), startTimes.end()),
        *std::max_element(startTimes.begin(), startTimes.end()));

    const QString largeFeedPath = QString::fromLatin1(standin::FeedService::largeFeedPath);
    const QUrl largeFeed = service.feedUrl().resolved(QUrl(largeFeedPath));
    const qsizetype feedBytes = standin::FeedService::document(largeFeedPath).size();
    // The feed arrives late, so that the list runs can tell the page's memory from the feed's.
    service.setSlowAnswerDelay(std::chrono::milliseconds(ListMeasurement::feedDelayMs));
    service.setFault(QStringLiteral("getData"), standin::Fault::SlowAnswer);
    std::vector<double> growth;
    std::vector<double> pageGrowth;
    std::vector<double> answerGrowth;
    std::vector<double> frameMedian;
    std::vector<double> frameP99;
    for (int i = 0; i < listRuns; ++i) {
        const auto output = run(QCoreApplication::applicationFilePath(),
            {"--measure-list", largeFeed.toString()}, config);
        const QByteArray lastLine = output ? output->trimmed().split('\n').last() : QByteArray();
        const QJsonObject figures = QJsonDocument::fromJson(lastLine).object();
        if (figures.isEmpty()) {
            std::fprintf(stderr, "bench_news: list run %d failed\n", i);
            return 1;
        }
        growth.push_back(figures["rss_growth_mb"].toDouble());
        pageGrowth.push_back(figures["page_growth_mb"].toDouble());
        answerGrowth.push_back(figures["answer_growth_mb"].toDouble());
        frameMedian.push_back(figures["frame_median_ms"].toDouble());
        frameP99.push_back(figures["frame_p99_ms"].toDouble());
        std::printf("list run %d: %d rows, %d frames; memory growth %.2f MB (%.2f MB by the time "
                    "the decoded answer reached the list; the page before the feed %.2f MB); "
                    "frames median %.2f ms, p99 %.2f ms\n",
            i, figures["rows"].toInt(), figures["frames"].toInt(), growth.back(),
            answerGrowth.back(), pageGrowth.back(), frameMedian.back(), frameP99.back());
    }
    std::printf("feed of %d items: %lld bytes (%.2f MB); goal: growth at most %.2f MB, "
                "p99 under 16.7 ms\n",
        standin::FeedService::largeFeedItems, qlonglong(feedBytes),
        double(feedBytes) / (1024.0 * 1024.0), 3 * double(feedBytes) / (1024.0 * 1024.0));

    QJsonObject result;
    result["start_to_rows_ms"] = median(startTimes);
    result["feed_bytes"] = qint64(feedBytes);
    result["rss_growth_mb"] = median(growth);
    result["frame_median_ms"] = median(frameMedian);
    result["frame_p99_ms"] = median(frameP99);
    std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return 0;
}
