// The start users make most often: the user name in the settings file, the password in the
// credential store (run it in a session with a Secret Service: bench_keyring_start_run gives
// it a private gnome-keyring). From process start to the first rows of the keyword list,
// signed in against the stand-in service on 127.0.0.1, side by side with the first frame of a
// bare Material window, run by run in turns; with each run's peak resident memory against the
// bare window's. Then the same with the password in the settings file, as an earlier version
// left it. Prints medians and ranges of the ratios and differences, pair by pair.
#include "MeasuredRun.h"
#include "StandInData.h"
#include "StandInService.h"

#include "core/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figures
{
    std::vector<double> toRows, bare, ratios, peaks, peaksAboveBare;
};

void report(const char *what, std::vector<double> values, const char *unit, int decimals)
{
    std::sort(values.begin(), values.end());
    std::printf("  %s: median %.*f%s (min %.*f, max %.*f)\n", what, decimals,
        values[values.size() / 2], unit, decimals, values.front(), decimals, values.back());
}

void printLoad()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load: %s", load.readAll().constData());
}

// Runs the app and the bare window in turns, `prepare` before each app run; the first pair
// warms the caches and is not counted.
bool measure(const QString &app, const QStringList &arguments, const QString &bare,
    const QProcessEnvironment &environment, int runs, const std::function<void()> &prepare,
    Figures *figures)
{
    for (int i = 0; i <= runs; ++i) {
        prepare();
        const std::optional<MeasuredRun> measured = runMeasured(app, arguments, environment);
        const std::optional<MeasuredRun> floor = runMeasured(bare, {}, environment);
        if (!measured || !floor) {
            std::fprintf(stderr, "run %d failed (%s)\n", i, measured ? "bare window" : "app");
            return false;
        }
        if (i == 0)
            continue;
        figures->toRows.push_back(measured->toRowsMs);
        figures->bare.push_back(floor->toRowsMs);
        figures->ratios.push_back(measured->toRowsMs / floor->toRowsMs);
        figures->peaks.push_back(measured->peakMiB);
        figures->peaksAboveBare.push_back(measured->peakMiB - floor->peakMiB);
    }
    return true;
}

void print(const char *title, const Figures &figures, int runs)
{
    std::printf("%s, %d runs:\n", title, runs);
    report("process start to the first frame with rows", figures.toRows, " ms", 1);
    report("bare window, process start to its first frame", figures.bare, " ms", 1);
    report("ratio to the bare first frame (goal <= 1.2)", figures.ratios, "", 2);
    report("peak RSS", figures.peaks, " MiB", 1);
    report("peak RSS above the bare window (goal <= 12)", figures.peaksAboveBare, " MiB", 1);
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
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;

    standin::StandInService service;
    if (!service.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    QTemporaryDir config;
    QTemporaryDir cache; // where the app keeps the lists it has seen
    const QString folder = config.filePath(QStringLiteral("Orvane"));
    {
        // Stored as the app's sign-in stores them.
        SettingsStore store(folder, SettingsStore::credentialService);
        store.setValue(QStringLiteral("username"), standin::seed::demoUser);
        store.setValue(SettingsStore::passwordKey, standin::seed::demoPassword);
        store.save();
        store.flush();
        if (!store.credentialStoreAvailable()) {
            std::fprintf(stderr,
                "no credential store to keep the password in: run this in a "
                "session with a Secret Service (bench_keyring_start_run)\n");
            return 1;
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("XDG_CACHE_HOME", cache.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QStringList arguments {"--api-origin", service.apiOrigin().toString(),
        "--ca-certificates", service.caCertificateFile()};

    printLoad();
    Figures keyring;
    if (!measure(
            app, arguments, bare, environment, runs, [] {}, &keyring))
        return 1;
    print("password in the credential store", keyring, runs);

    // An earlier version's plain password: the app signs in with it and moves it into the
    // credential store by its exit, so it is written again before each run.
    const QString ini = folder + QStringLiteral("/OrvaneMobile.ini");
    Figures plain;
    const auto storePlain = [&ini] {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("username", standin::seed::demoUser);
        settings.setValue("password", standin::seed::demoPassword);
        settings.sync();
    };
    if (!measure(app, arguments, bare, environment, runs, storePlain, &plain))
        return 1;
    print("password in the settings file", plain, runs);
    printLoad();
    return 0;
}
