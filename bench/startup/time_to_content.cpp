// Time from process start to the first rows of the keyword list on screen, with the app
// signed in against the stand-in service on 127.0.0.1. Prints the median of several runs.
// Given the bare window too, it then starts the app with no service to reach, so that it
// shows the rows it kept of the root level, side by side with the bare window's start-up.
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

// An earlier version's plain password: the app moves it into the credential store if one is
// there, and signs in with it either way.
void storeCredentials(const QString &config)
{
    QSettings ini(config + "/Orvane/OrvaneMobile.ini", QSettings::IniFormat);
    ini.setValue("username", standin::seed::demoUser);
    ini.setValue("password", standin::seed::demoPassword);
    ini.sync();
}

// Process start to exit of the bare window's --self-test (it exits at its first frame).
std::optional<double> bareStartUp(const QString &bare, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(bare, {QStringLiteral("--self-test")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return double(clock.nsecsElapsed()) / 1e6;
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
        const std::optional<double> bareTime = bareStartUp(bare, environment);
        if (!times || !bareTime) {
            std::fprintf(stderr, "offline run %d failed\n", i);
            return 1;
        }
        if (i > 0) {
            offline.push_back(times->toRowsMs);
            bareTimes.push_back(*bareTime);
            ratios.push_back(times->toRowsMs / *bareTime);
        }
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("offline start to the kept root level: median %.1f ms over %d runs\n",
        median(offline), runs);
    std::printf("bare window start-up (to its exit after the first frame): median %.1f ms\n",
        median(bareTimes));
    std::printf("ratio median %.2f (goal <= 1.3)\n", median(ratios));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s APP [RUNS [BARE]]\n", argv[0]);
        return 2;
    }
    const QString app = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 11;

    standin::StandInService service;
    if (!service.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    QTemporaryDir config;
    QTemporaryDir cache; // where the app keeps the lists it has seen
    std::vector<double> toRows; // until the app says the rows are on screen
    std::vector<double> toExit; // until the process has ended
    for (int i = 0; i <= runs; ++i) {
        storeCredentials(config.path());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("XDG_CACHE_HOME", cache.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        const std::optional<ContentTimes> times = runUntilContent(app,
            {"--api-origin", service.apiOrigin().toString(), "--ca-certificates",
                service.caCertificateFile()},
            environment);
        if (!times) {
            std::fprintf(stderr, "run %d failed\n", i);
            return 1;
        }
        if (i > 0) { // the first run warms the caches
            toRows.push_back(times->toRowsMs);
            toExit.push_back(times->toExitMs);
        }
    }
    const auto report = [runs](const char *what, std::vector<double> &times) {
        std::sort(times.begin(), times.end());
        std::printf("%s: median %.1f ms over %d runs (min %.1f, max %.1f)\n", what,
            times[times.size() / 2], runs, times.front(), times.back());
    };
    report("time to content (process start to the first frame with rows)", toRows);
    report("process start to its exit after that frame", toExit);
    if (argc > 3)
        return reportOffline(
            app, QString::fromLocal8Bit(argv[3]), runs, config.path(), cache.path());
    return 0;
}
