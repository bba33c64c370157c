#pragma once

#include "AppUnderTest.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

class QQuickItem;
class QQuickWindow;
class Shell;

// Runs the real app scene offscreen against the stand-in service and presses its controls like
// a finger would.
class UiDriver
{
public:
    UiDriver();
    ~UiDriver();

    // The service, settings and credentials the app runs with; set them up before start().
    AppUnderTest &fixture() { return m_fixture; }
    bool start();
    // Starts the stand-in service, stores the demo account's credentials and starts the app,
    // until the keyword list shows its first row.
    bool startSignedIn();
    // Runs `check` after every frame the window draws, from the very first one; set it
    // before start().
    void onEveryFrame(std::function<void()> check) { m_onFrame = std::move(check); }
    Main *app() const { return m_fixture.app(); }
    QQuickWindow *window() const;
    Shell *shell() const { return m_shell; }

    // The visible item with this object name, or null.
    QQuickItem *find(const QString &objectName) const;
    // Taps the visible item with this object name; false when there is none to tap. Like a
    // finger, it first scrolls an item that is scrolled out of view into view.
    bool tap(const QString &objectName);
    // Types into the visible text field with this object name, replacing its text.
    bool type(const QString &objectName, const QString &text);
    // The text property of the visible item with this object name.
    QString text(const QString &objectName) const;
    QString title() const { return text(QStringLiteral("screenTitle")); }
    // The label a list row draws (rows keep their control text empty: it would be a shortcut).
    QString label(const QString &objectName) const;
    // What the visible item with this object name looks like now, as the window draws it.
    QImage picture(const QString &objectName) const;
    // A colour of the app's Theme, by its name there.
    QColor themeColour(const char *name) const;
    // Waits until the keyword list's row reads this label and the list takes taps again.
    bool rowReads(int row, const QString &label);
    // Whether a pop-up (a menu) is on the window's overlay, also while it fades out: it still
    // takes taps then.
    bool popUpShown() const;
    // Taps the button that opens a menu until the menu shows this entry. Just after another
    // menu closed, a tap may open nothing: it is tapped again then.
    bool openMenu(const QString &button, const QString &entry);
    // Waits until no pop-up is shown.
    bool waitPopUpGone(int timeoutMs = 8000);
    // Waits until the visible item with this object name exists.
    bool waitFor(const QString &objectName, int timeoutMs = 8000);
    // With ORVANE_SCREENSHOT_DIR set, saves the window there as NAME@<scale>x.png once the
    // scene has settled, for a person to look at; otherwise does nothing.
    bool shoot(const QString &name);
    // Lets the scene settle: pending events, bindings and deferred deletions.
    void settle(int milliseconds = 50);

private:
    AppUnderTest m_fixture;
    Shell *m_shell = nullptr;
    std::function<void()> m_onFrame;
};
