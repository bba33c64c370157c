// A bare Material window started the way the app starts, to compare start-up against.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const bool selfTest = application.arguments().contains(QStringLiteral("--self-test"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/BareWindow/BareWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (selfTest)
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &application, [] { QCoreApplication::exit(0); });
    return application.exec();
}
