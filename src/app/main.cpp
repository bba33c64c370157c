#include "core/application/Main.h"
#include "app/AppLanguage.h"
#include "app/CommandLine.h"
#include "app/DriverShaderCache.h"
#include "app/ScreenCatalog.h"
#include "app/Shell.h"
#include "app/TabScreenshots.h"
#include "app/WaylandSeat.h"
#include "core/controls/ListControl.h"
#include "core/display/FontWarmUp.h"
#include "core/display/TextScale.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/StackEntry.h"
#include "core/navigation/TabStack.h"
#include "core/network/NetworkAccess.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/QmlModules.h"

namespace {

// The desktop entry's texts (packaging/app.desktop.in), translated with the app's texts: the
// build writes each language's into the installed entry.
[[maybe_unused]] const char *const desktopEntryTexts[]
    = {QT_TRANSLATE_NOOP("DesktopEntry", "Orvane"),
        QT_TRANSLATE_NOOP("DesktopEntry", "Keyword Research"),
        QT_TRANSLATE_NOOP("DesktopEntry", "Browse, read and start your Orvane keyword researches")};

// Exits, failing if the QML engine reported a problem by then.
void exitCheckingTheUi(const Shell *shell)
{
    if (!shell->errors().isEmpty()) {
        std::fprintf(stderr, "orvane-mobile: the UI reported problems:\n%s\n",
            qPrintable(shell->errors().join(u'\n')));
        QCoreApplication::exit(1);
        return;
    }
    QCoreApplication::exit(0);
}

// Exits at the first frame of the whole shell.
void exitOnWholeShell(const Shell *shell)
{
    QObject::connect(
        shell->window(), &QQuickWindow::frameSwapped, shell, [shell] { exitCheckingTheUi(shell); },
        Qt::SingleShotConnection);
}

// Exits at the first frame drawn once the list of the shown tab's first screen has rows.
void exitOnFirstRows(Main *app, const Shell *shell)
{
    const int tab = app->navigator()->currentTab();
    const Screen *screen = app->navigator()->stack(tab)->at(0)->screen();
    const ListControl *list = screen ? screen->findChild<ListControl *>() : nullptr;
    const QAbstractItemModel *rows = list ? list->model() : nullptr;
    if (!rows) {
        std::fprintf(stderr, "orvane-mobile: the first screen of the shown tab lists nothing\n");
        QCoreApplication::exit(1);
        return;
    }
    // Rows on the list change the scene, so a frame follows them. Said once: frames still come
    // while the app ends (and lets its writes end).
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        shell->window(), &QQuickWindow::frameSwapped, shell, [rows, shell, connection] {
            if (rows->rowCount() == 0)
                return;
            QObject::disconnect(*connection);
            // A timing run reads this line the moment the rows are on screen.
            std::fputs("content\n", stdout);
            std::fflush(stdout);
            exitCheckingTheUi(shell);
        });
}

// Says "first frame" when the window's first frame is drawn (the splash, while the controls
// still compile): the line marks the end of start-up for a timing run.
void sayFirstFrame(QQuickWindow *window)
{
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
}

// Saves a picture of each tab into folder, then exits.
void takeScreenshots(Main *app, QQuickWindow *window, const QString &folder)
{
    auto *screenshots = new TabScreenshots(app, window, folder, window);
    QObject::connect(screenshots, &TabScreenshots::finished, &QCoreApplication::exit);
    screenshots->start();
}

} // namespace

int main(int argc, char *argv[])
{
    // Before the GUI, which would need a display for it.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("orvane-mobile %s\n", ORVANE_VERSION);
            return 0;
        }
    }
    // Before the GUI and its threads: the graphics driver reads this, and the environment is
    // not for changing once other threads run.
    DriverShaderCache::turnOffWhereItCannotBeWritten();
    WaylandSeat::leaveOutInputMethodWithoutOne();
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Orvane"));
    QGuiApplication::setApplicationName(QStringLiteral("OrvaneMobile"));
    // The shell matches the window to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The font database is read from here on, on a thread of its own.
    const FontWarmUp fonts;

    // The shell's files compile on the QML loader thread while the rest gets ready here: the
    // options, the language, the settings and the sign-in, whose calls then overlap the
    // scene's making. It is made and shown once the application object is ready.
    auto shell = std::make_unique<Shell>();
    shell->startLoading();

    const CommandLine options = CommandLine::parse(application.arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "orvane-mobile: %s\n", qPrintable(options.error));
        return 2;
    }

    if (options.textScale > 0)
        TextScale::scaleDefaultFont(options.textScale);

    // Before any screen exists: the screen map takes its titles in the user's language, and
    // the screens their number and date formats from the default locale that this sets.
    const QLocale locale = options.locale.isEmpty() ? QLocale::system() : QLocale(options.locale);
    QTranslator translator;
    AppLanguage::install(&translator, locale);
    // Arabic, Hebrew and the other right-to-left languages mirror the screens, whether or not
    // the app speaks them (a translation would say so too, but there is none for them).
    QGuiApplication::setLayoutDirection(locale.textDirection());

    Main app(options.config);
    ScreenCatalog::install(&app);
    const bool unattended
        = options.selfTest || options.untilContent || !options.screenshotFolder.isEmpty();
    app.navigator()->browser()->setRecordOnly(unattended);
    app.initialize();
    if (options.startTab == u"news")
        app.navigator()->setCurrentTab(Main::NewsTab);
    // The authorities of --ca-certificates are read on another thread while the shell
    // compiles; when the reading ends, a file without any stops the start. Started without
    // them, every call would fail later as untrusted, far from the cause.
    if (const QString file = options.config.caCertificatesFile; !file.isEmpty()) {
        NetworkAccess *network = app.network();
        QObject::connect(
            network, &NetworkAccess::caCertificatesRead, &application, [network, file] {
                if (!network->addedAuthorities().isEmpty())
                    return;
                std::fprintf(stderr, "orvane-mobile: %s\n",
                    qPrintable(CommandLine::noCaCertificateError(file)));
                QCoreApplication::exit(2);
            });
    }

    QObject::connect(shell.get(), &Shell::failed, &application, [&shell] {
        std::fprintf(stderr, "orvane-mobile: the UI failed to load:\n%s\n",
            qPrintable(shell->errors().join(u'\n')));
        QCoreApplication::exit(1);
    });
    if (options.selfTest) {
        QObject::connect(shell.get(), &Shell::windowMade, &application,
            [&shell] { sayFirstFrame(shell->window()); });
    }
    QObject::connect(shell.get(), &Shell::loaded, &application, [&] {
        QQuickWindow *window = shell->window();
        if (options.selfTest)
            exitOnWholeShell(shell.get());
        else if (options.untilContent)
            exitOnFirstRows(&app, shell.get());
        else if (!options.screenshotFolder.isEmpty())
            takeScreenshots(&app, window, options.screenshotFolder);
    });
    shell->show(&app);
    // Until the shell has compiled this thread has little to do: it makes the first frame's
    // fonts, once the sign-in calls are on their way.
    FontWarmUp::prepareInTurns(Shell::firstFrameTextStyles(), TextScale::current());
    if (options.selfTest) {
        QTimer::singleShot(30000, &application, [] {
            std::fprintf(stderr, "orvane-mobile: no frame was drawn within 30 s\n");
            QCoreApplication::exit(3);
        });
    }
    const int status = application.exec();
    shell.reset(); // the pages go before the screens they show
    return status;
}
