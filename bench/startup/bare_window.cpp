// A bare Material window started the way the app starts, to compare start-up against.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const bool selfTest = application.arguments().contains(QStringLiteral("--self-test"));
    // Like the app's timing runs: says "first frame" (--self-test) or "content"
    // (--until-content) at its first frame, then exits.
    const bool untilContent = application.arguments().contains(QStringLiteral("--until-content"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/BareWindow/BareWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (selfTest || untilContent)
        QObject::connect(window, &QQuickWindow::frameSwapped, &application, [untilContent] {
            std::fputs(untilContent ? "content\n" : "first frame\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    return application.exec();
}
