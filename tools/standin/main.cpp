// orvane-standin: the stand-in keyword research service and news feed on 127.0.0.1, for
// exploring and testing the app without an account or a network. Prints where it listens,
// one "name value" line each, then serves until it is stopped.

#include "StandInData.h"
#include "StandInService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>
#include <atomic>
#include <csignal>

using namespace standin;

namespace {

// At namespace scope because std::signal takes a plain function pointer, so the handlers below
// can't capture anything.
std::atomic_bool stopRequested = false;

// Stopping by a signal still runs the destructors, which remove the temporary folder with
// the keys. A handler may only set a flag; a timer looks at it.
void quitOnSignals(QCoreApplication &app)
{
    std::signal(SIGINT, [](int) { stopRequested = true; });
    std::signal(SIGTERM, [](int) { stopRequested = true; });
    auto *watch = new QTimer(&app);
    // The flag stays set, so a signal that comes before exec() is not lost: the first tick finds
    // it. Stopping takes up to about 100 ms, the interval of the timer.
    QObject::connect(watch, &QTimer::timeout, &app, [] {
        if (stopRequested)
            QCoreApplication::quit();
    });
    watch->start(100);
}

// Stops at the first setting it can't apply; those before it are already set by then, which does
// no harm as main() exits. When an operation is named twice, the later fault wins.
bool applyFaults(StandInService &service, const QStringList &settings, QTextStream &err)
{
    for (const QString &setting : settings) {
        // "getKeywords=slowAnswer" splits into "getKeywords" and "slowAnswer". The second part
        // runs to the end of the text, so "a=b=c" gives "b=c" as the fault name; without a "=" it
        // is empty.
        const QString operation = setting.section('=', 0, 0);
        const std::optional<Fault> fault = faultFromName(setting.section('=', 1));
        if (!fault || !service.setFault(operation, *fault)) {
            err << "Unknown fault setting: " << setting << '\n';
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("orvane-standin");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString("Stand-in keyword research service and news feed. Demo account: %1 / %2; "
                "account whose plan refuses new researches: %3 / %4.")
            .arg(seed::demoUser, seed::demoPassword, seed::limitedUser, seed::limitedPassword));
    parser.addHelpOption();
    const QCommandLineOption apiPort(
        "api-port", "HTTPS port of the API (0: any free port).", "port", "0");
    const QCommandLineOption feedPort(
        "feed-port", "HTTP port of the feed (0: any free port).", "port", "0");
    const QCommandLineOption stateDir(
        "state-dir", "Folder for the certificates (default: a temporary one).", "folder");
    const QCommandLineOption researchSeconds("research-seconds",
        "Seconds a running research takes after it is first listed.", "seconds", "20");
    const QCommandLineOption fault("fault",
        "Spoil an operation's answers, e.g. getKeywords=slowAnswer "
        "(refuseConnection, neverAnswer, http500, garbageBody, "
        "truncatedBody, hugeBody, slowAnswer, dripBody). Repeatable.",
        "operation=fault");
    const QCommandLineOption slowMs(
        "slow-ms", "Delay of slowAnswer in milliseconds.", "ms", "3000");
    const QCommandLineOption dripMs(
        "drip-ms", "Pause between the body bytes of dripBody in milliseconds.", "ms", "1000");
    const QCommandLineOption largeResults("large-results",
        QString("Results of the large research \"running shoes\" (1 to %1).")
            .arg(seed::largeResearchMaxResults),
        "count", QString::number(seed::largeResearchResultCount));
    parser.addOptions(
        {apiPort, feedPort, stateDir, researchSeconds, fault, slowMs, dripMs, largeResults});
    // Ends the process by itself after --help or on an unknown option, so the code below sees only
    // a command line that parsed.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Declared after app and therefore destroyed before it, while the application object that its
    // servers and timers rely on still exists.
    StandInService service;
    // The option has no default value; when it is absent the folder stays empty, which makes
    // start() create a temporary one.
    if (parser.isSet(stateDir))
        service.setStateDirectory(parser.value(stateDir));
    service.setResearchDuration(std::chrono::seconds(parser.value(researchSeconds).toInt()));
    service.setSlowAnswerDelay(std::chrono::milliseconds(parser.value(slowMs).toInt()));
    service.setDripPause(std::chrono::milliseconds(parser.value(dripMs).toInt()));
    if (!applyFaults(service, parser.values(fault), err))
        return 2;
    // Text that is no number and a number out of range end alike, with exit code 2 and before a
    // port is opened. "0" does parse, but setLargeResearchResults() refuses it.
    bool countRead = false;
    const int largeCount = parser.value(largeResults).toInt(&countRead);
    if (!countRead || !service.setLargeResearchResults(largeCount)) {
        err << "Unknown count of results: " << parser.value(largeResults) << '\n';
        return 2;
    }
    // Exit code 1 means the service could not start, as when a port is taken; 2 means a setting
    // was refused.
    if (!service.start(parser.value(apiPort).toUShort(), parser.value(feedPort).toUShort())) {
        err << "orvane-standin: " << service.errorString() << '\n';
        return 1;
    }
    // Printed only after start(), since with the default port 0 the real ports are not known
    // earlier.
    out << "api-origin " << service.apiOrigin().toString() << '\n'
        << "feed-url " << service.feedUrl().toString() << '\n'
        << "ca-certificates " << service.caCertificateFile() << '\n';
    // exec() doesn't return until the program is stopped, so without the flush a caller waiting
    // for these lines could find them still in the buffer.
    out.flush();
    quitOnSignals(app);
    return app.exec();
}
