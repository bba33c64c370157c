#pragma once

#include "core/display/FontWarmUp.h"

#include <QObject>
#include <QQmlComponent>
#include <QStringList>

class DensityClass;
class Main;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// The QML front of the app: loads the shell over an application object and keeps the density
// class in step with the window's screen. The shell comes in two parts: the window with the
// splash, which needs none of the controls and so is drawn early, and the body with the bars
// and the screens, made into it once the controls have compiled.
class Shell : public QObject
{
    Q_OBJECT

public:
    explicit Shell(QObject *parent = nullptr);
    ~Shell() override;

    // Starts compiling the shell's files on the QML engine's loader thread and returns at once,
    // so that the app can get ready meanwhile.
    void startLoading();
    // Makes the window over app once its files are compiled and sends windowMade(), then the
    // body once the controls are, and sends loaded(); or failed(), with the reasons in errors().
    void show(Main *app);
    // Loads the shell and makes its window and body at once; false when it failed, with the
    // reasons in errors().
    bool load(Main *app);

    // The text styles of the title bar, the tab bar, the splash and the first screens (the
    // sizes of Theme.qml at the normal text size), whose fonts the first frame makes. One
    // missing here only costs the first frame the time to make it.
    static QList<FontWarmUp::Style> firstFrameTextStyles();

    QQuickWindow *window() const { return m_window; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    DensityClass *density() const { return m_density; }
    // Problems reported by the QML engine since the shell was created.
    QStringList errors() const { return m_errors; }

signals:
    void windowMade();
    void loaded();
    void failed();

private:
    // Starts compiling url into component, unless it is there already.
    void compile(QQmlComponent *&component, const QUrl &url, QQmlComponent::CompilationMode mode);
    void makeWindow(Main *app);
    void makeBody(Main *app);
    // What component makes over app, in parentItem when given, or null; the component goes
    // then.
    QObject *make(QQmlComponent *&component, Main *app, QQuickItem *parentItem = nullptr);

    DensityClass *m_density;
    QQmlApplicationEngine *m_engine;
    QQmlComponent *m_component = nullptr;
    QQmlComponent *m_bodyComponent = nullptr;
    QQmlComponent *m_firstPage = nullptr; // the top screen's page, compiled while the body is made
    QQuickWindow *m_window = nullptr;
    QObject *m_body = nullptr;
    QStringList m_errors;
};
