// Time from process start to the first rows of the keyword list on screen, with the app
// signed in against the stand-in service on 127.0.0.1. Prints the median of several runs.
#include "ContentRun.h"
#include "StandInData.h"
#include "StandInService.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s APP [RUNS]\n", argv[0]);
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
    std::vector<double> toRows; // until the app says the rows are on screen
    std::vector<double> toExit; // until the process has ended
    for (int i = 0; i <= runs; ++i) {
        // An earlier version's plain password: the app moves it into the credential store if
        // one is there, and signs in with it either way.
        QSettings ini(config.filePath("Orvane/OrvaneMobile.ini"), QSettings::IniFormat);
        ini.setValue("username", standin::seed::demoUser);
        ini.setValue("password", standin::seed::demoPassword);
        ini.sync();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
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
    return 0;
}
