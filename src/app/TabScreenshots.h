#pragma once

#include <QObject>
#include <QString>

class Main;
class QQuickWindow;

// Shows each tab in turn and saves a picture of the window, for runs without a display.
class TabScreenshots : public QObject
{
    Q_OBJECT

public:
    TabScreenshots(
        Main *app, QQuickWindow *window, const QString &folder, QObject *parent = nullptr);

    void start();

signals:
    void finished(int exitCode);

private:
    void shootNext();

    Main *m_app;
    QQuickWindow *m_window;
    QString m_folder;
    int m_next = 0;
    int m_failures = 0;
};
