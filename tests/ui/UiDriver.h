#pragma once

#include <QList>
#include <QString>

class Main;
class QQuickItem;
class QQuickWindow;
class Shell;

// Runs the real app scene offscreen for a test and presses its controls like a finger would.
class UiDriver
{
public:
    UiDriver();
    ~UiDriver();

    bool start();
    Main *app() const { return m_app; }
    QQuickWindow *window() const;

    // The visible item with this object name, or null.
    QQuickItem *find(const QString &objectName) const;
    // Taps the visible item with this object name; false when there is none to tap.
    bool tap(const QString &objectName);
    // The text property of the visible item with this object name.
    QString text(const QString &objectName) const;
    QString title() const { return text(QStringLiteral("screenTitle")); }
    // Lets the scene settle: pending events, bindings and deferred deletions.
    void settle(int milliseconds = 50);

private:
    Main *m_app = nullptr;
    Shell *m_shell = nullptr;
};
