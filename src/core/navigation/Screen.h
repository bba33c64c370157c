#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

class Navigator;

// Base of every screen. A screen holds its own state and handlers; it reaches other screens
// only through the navigator (push, pop) and never by reference.
class Screen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString screenName READ screenName CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)

public:
    explicit Screen(QObject *parent = nullptr);

    // The name a screen class is registered and pushed under: its class name.
    template<typename T>
    static QString screenName()
    {
        return QString::fromLatin1(T::staticMetaObject.className());
    }

    QString screenName() const { return m_screenName; }
    virtual QString title() const;
    // The data object this screen was pushed with (invalid when none).
    QVariant data() const { return m_data; }
    int tab() const { return m_tab; }
    Navigator *navigator() const { return m_navigator; }
    bool isActive() const;

    // A tap on a bar button: runs the screen's <name>_clickHandler.
    Q_INVOKABLE void barButtonClicked(const QString &name);
    // The back button of every pushed screen that has one: pops the screen.
    Q_INVOKABLE void backBtn_clickHandler();
    // The device's own back control (Back on a phone, Escape or Alt+Left on a desktop). A
    // pushed screen goes back as its back button does; the first screen of a tab stays.
    virtual void deviceBack();

signals:
    void titleChanged();
    // The screen became the active one: first shown, the screen above it popped, or its tab
    // shown again.
    void activated();

protected:
    // Runs once after the screen has been created and handed its data.
    virtual void creationComplete() { }
    // Runs each time the screen becomes the active one, after activated() is emitted.
    virtual void activate() { }

    // Pushes a screen of type T (registered under its class name) onto this screen's tab.
    template<typename T>
    void pushScreen(const QVariant &data = {})
    {
        pushScreen(screenName<T>(), data);
    }
    void pushScreen(const QString &name, const QVariant &data = {});
    // Pops this screen. Does nothing when the screen is no longer on top of its stack.
    bool popScreen();
    void openUrl(const QUrl &url);
    void openPopUp(QObject *popUp);
    void closePopUp(QObject *popUp);

private:
    friend class Navigator;
    void attach(Navigator *navigator, const QString &name, int tab, const QVariant &data);

    Navigator *m_navigator = nullptr;
    QString m_screenName;
    QString m_fallbackTitle;
    int m_tab = -1;
    QVariant m_data;
};
