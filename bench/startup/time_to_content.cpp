// Time from process start to the first rows of the keyword list on screen, with the app
// signed in against the stand-in service on 127.0.0.1, side by side with the first frame of
// a bare Material window; and how long the app takes to end once its rows are on screen.
// Prints medians of several runs, the ratio pair by pair.
// Then it starts the app with no service to reach, so that it shows the rows it kept of the
// root level, again beside the bare window.
#include "ContentRun.h"
#include "StandInData.h"
#include "StandInService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Sorts the figures, so that their first and last are the minimum and maximum, and gives the
// median.
double median(std::vector<double> &values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// An earlier version's plain password: the app moves it into the credential store if one is
// there, and signs in with it either way.
void storeCredentials(const QString &config)
{
    QSettings ini(config + "/Orvane/OrvaneMobile.ini", QSettings::IniFormat);
    ini.setValue("username", standin::seed::demoUser);
    ini.setValue("password", standin::seed::demoPassword);
    ini.sync();
}

// The app offline, with the lists of the runs before kept: an origin nobody listens on
// refuses every call at once.
int reportOffline(
    const QString &app, const QString &bare, int runs, const QString &config, const QString &cache)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config);
    environment.insert("XDG_CACHE_HOME", cache);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    std::vector<double> offline, bareTimes, ratios;
    for (int i = 0; i <= runs; ++i) {
        storeCredentials(config);
        const std::optional<ContentTimes> times = runUntilContent(
            app, {"--api-origin", QStringLiteral("https://127.0.0.1:%1").arg(port)}, environment);
        const std::optional<ContentTimes> floor = runUntilContent(bare, {}, environment);
        if (!times || !floor) {
            std::fprintf(stderr, "offline run %d failed\n", i);
            return 1;
        }
        if (i > 0) {
            offline.push_back(times->toRowsMs);
            bareTimes.push_back(floor->toRowsMs);
            ratios.push_back(times->toRowsMs / floor->toRowsMs);
        }
    }
    std::printf("offline start to the kept root level: median %.1f ms over %d runs\n",
        median(offline), runs);
    std::printf(
        "bare window (process start to its first frame): median %.1f ms\n", median(bareTimes));
    std::printf("ratio median %.2f (goal <= 1.3)\n", median(ratios));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s APP BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const QString app = QString::fromLocal8Bit(argv[1]);
    const QString bare = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 11;

    standin::StandInService service;
    if (!service.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    QTemporaryDir config;
    QTemporaryDir cache; // where the app keeps the lists it has seen
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("XDG_CACHE_HOME", cache.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    std::vector<double> toRows; // until the app says the rows are on screen
    std::vector<double> toExit; // from then until the process has ended
    std::vector<double> bareFrame; // the bare window's start to its first frame
    std::vector<double> ratios; // toRows against bareFrame, run by run
    for (int i = 0; i <= runs; ++i) {
        storeCredentials(config.path());

        const std::optional<ContentTimes> times = runUntilContent(app,
            {"--api-origin", service.apiOrigin().toString(), "--ca-certificates",
                service.caCertificateFile()},
            environment);
        const std::optional<ContentTimes> floor = runUntilContent(bare, {}, environment);
        if (!times || !floor) {
            std::fprintf(stderr, "run %d failed (%s)\n", i, times ? "bare window" : "app");
            return 1;
        }
        if (i > 0) { // the first run warms the caches
            toRows.push_back(times->toRowsMs);
            toExit.push_back(times->toExitMs - times->toRowsMs);
            bareFrame.push_back(floor->toRowsMs);
            ratios.push_back(times->toRowsMs / floor->toRowsMs);
        }
    }
    const auto report = [&](const char *what, std::vector<double> &times) {
        const double middle = median(times);
        std::printf("%s: median %.1f ms over %d runs (min %.1f, max %.1f)\n", what, middle, runs,
            times.front(), times.back());
    };
    report("time to content (process start to the first frame with rows)", toRows);
    report("bare window (process start to its first frame)", bareFrame);
    report("exit (the first frame with rows to the process's end)", toExit);
    const double ratio = median(ratios);
    std::printf("time to content against the bare window: ratio median %.2f (min %.2f, max %.2f; "
                "goal <= 1.3)\n",
        ratio, ratios.front(), ratios.back());
    return reportOffline(app, bare, runs, config.path(), cache.path());
}
