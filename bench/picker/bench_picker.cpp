// The country picker of the new research form, in the real scene on the offscreen platform:
//  - open_to_rows_ms: from the tap on the country button until its rows are in the scene;
//  - frame_median_ms, frame_p99_ms: frame times while its 249 rows are moved from top to
//    bottom at flick speed;
//  - keystroke_median_ms, keystroke_max_ms: from a key typed into the search ("united",
//    letter by letter, then cleared at once) to the frame that shows the rows it leaves.
// Medians over the runs (5 unless given); the figures are printed last, as one JSON object.
#include "ListFigures.h"
#include "app/ScreenCatalog.h"
#include "app/Shell.h"
#include "core/application/Main.h"
#include "core/controls/ListControl.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/ui/ListPopUp.h"
#include "research/KeywordAddView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <vector>

#include "app/QmlModules.h"

namespace {

// A brisk flick: about 3,600 logical pixels a second at 60 frames a second.
constexpr double pixelsPerFrame = 60;

// Only an item on display counts.
QQuickItem *findShown(QQuickItem *root, const QString &objectName)
{
    QQuickItem *found = ListFigures::findItem(root, objectName);
    return found && found->isVisible() ? found : nullptr;
}

// Milliseconds from `change` to the frame that shows it.
template<typename Change>
double toFrame(QQuickWindow *window, Change change)
{
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    QElapsedTimer clock;
    clock.start();
    change();
    window->update();
    if (!swapped.wait(5000))
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

struct Run
{
    double openMs = 0;
    std::vector<double> frameMs;
    std::vector<double> keystrokeMs;
};

bool measure(Main &app, Shell &shell, Run &run)
{
    QQuickWindow *window = shell.window();
    auto *form = qobject_cast<KeywordAddView *>(app.navigator()->activeScreen());
    if (!form)
        return false;
    QQuickItem *root = window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                           : window->contentItem();
    QElapsedTimer clock;
    clock.start();
    form->countryInput_clickHandler();
    if (!QTest::qWaitFor(
            [&] { return findShown(root, QStringLiteral("listPopUpRow_0")) != nullptr; }, 10000))
        return false;
    run.openMs = double(clock.nsecsElapsed()) / 1e6;
    QTest::qWait(300); // the pop-up's fade-in
    QQuickItem *list = findShown(root, QStringLiteral("list"));
    ListPopUp *picker = form->picker();
    if (!list || !picker)
        return false;
    while (!list->property("atYEnd").toBool()) {
        const double ms = toFrame(window, [&] {
            list->setProperty("contentY", list->property("contentY").toDouble() + pixelsPerFrame);
        });
        if (ms < 0)
            return false;
        run.frameMs.push_back(ms);
    }
    const QString typed = QStringLiteral("united");
    for (qsizetype length = 1; length <= typed.size() + 1; ++length) {
        const QString text = length <= typed.size() ? typed.left(length) : QString();
        const double ms = toFrame(window, [&] { picker->filterInput->setText(text); });
        if (ms < 0)
            return false;
        run.keystrokeMs.push_back(ms);
    }
    picker->closeLabel_clickHandler();
    QTest::qWait(200);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Orvane"));
    QGuiApplication::setApplicationName(QStringLiteral("OrvaneMobile"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    QTemporaryDir settings;
    AppConfig config = AppConfig::buildDefaults();
    config.settingsFolder = settings.path();
    config.credentialService
        = QStringLiteral("OrvaneMobileBench-%1").arg(QCoreApplication::applicationPid());
    Main app(config);
    ScreenCatalog::install(&app);
    app.navigator()->browser()->setRecordOnly(true);
    app.initialize();
    Shell shell;
    if (!shell.load(&app)) {
        std::fprintf(stderr, "bench_picker: the UI failed to load\n");
        return 1;
    }
    QTest::qWait(1200); // the splash fades
    // Straight to the form, over whatever the keywords tab shows without a service.
    app.navigator()->push(
        app.navigator()->topScreen(Main::KeywordsTab), Screen::screenName<KeywordAddView>());
    QTest::qWait(500);

    std::vector<double> open, frameMedian, frameP99, keyMedian, keyMax;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!measure(app, shell, run)) {
            std::fprintf(stderr, "bench_picker: run %d failed\n", i);
            return 1;
        }
        open.push_back(run.openMs);
        frameMedian.push_back(ListFigures::percentile(run.frameMs, 0.5));
        frameP99.push_back(ListFigures::percentile(run.frameMs, 0.99));
        keyMedian.push_back(ListFigures::percentile(run.keystrokeMs, 0.5));
        keyMax.push_back(*std::max_element(run.keystrokeMs.begin(), run.keystrokeMs.end()));
        std::printf("run %d: open to rows %.1f ms; %zu frames, median %.2f ms, p99 %.2f ms; "
                    "keystrokes median %.2f ms, max %.2f ms\n",
            i, open.back(), run.frameMs.size(), frameMedian.back(), frameP99.back(),
            keyMedian.back(), keyMax.back());
    }
    QJsonObject result;
    result["open_to_rows_ms"] = ListFigures::percentile(open, 0.5);
    result["frame_median_ms"] = ListFigures::percentile(frameMedian, 0.5);
    result["frame_p99_ms"] = ListFigures::percentile(frameP99, 0.5);
    result["keystroke_median_ms"] = ListFigures::percentile(keyMedian, 0.5);
    result["keystroke_max_ms"] = ListFigures::percentile(keyMax, 0.5);
    std::printf("goal: frame and keystroke times under 16.7 ms\n%s\n",
        QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return 0;
}
