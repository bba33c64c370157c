#pragma once

#include <QObject>
#include <QStringList>

class DensityClass;
class Main;
class QQmlApplicationEngine;
class QQuickWindow;

// The QML front of the app: loads the shell over an application object and keeps the density
// class in step with the window's screen.
class Shell : public QObject
{
    Q_OBJECT

public:
    explicit Shell(Main *app, QObject *parent = nullptr);
    ~Shell() override;

    // Loads the shell; false when it failed, with the reasons in errors().
    bool load();
    QQuickWindow *window() const { return m_window; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    DensityClass *density() const { return m_density; }
    // Problems reported by the QML engine since the shell was created.
    QStringList errors() const { return m_errors; }

private:
    DensityClass *m_density;
    QQmlApplicationEngine *m_engine;
    QQuickWindow *m_window = nullptr;
    QStringList m_errors;
};
