/*
 * Gives a screen its way to the navigator and turns bar button taps into handler calls. attach()
 * supplies the navigator, name, tab and data; before it, pushes, pop-ups and URLs are dropped and
 * popScreen() returns false. The back button and the device's back control both end in
 * popScreen(), which asks the navigator.
 */
#include "core/navigation/Screen.h"

#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"

#include <QLoggingCategory>
#include <QMetaObject>

// Off unless asked for ("orvane.navigation.warning=true" in QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcNavigation, "orvane.navigation", QtCriticalMsg)

Screen::Screen(QObject *parent)
    : QObject(parent)
{ }

QString Screen::title() const
{
    return m_fallbackTitle;
}

bool Screen::isActive() const
{
    return m_navigator && m_navigator->activeScreen() == this;
}

void Screen::barButtonClicked(const QString &name)
{
    // A tap on "backBtn" becomes backBtn_clickHandler. The lookup needs the "()" signature, so a
    // handler must take no arguments and be a slot or Q_INVOKABLE; invokeMethod() below takes the
    // bare name.
    const QByteArray handler = name.toLatin1() + "_clickHandler";
    // The screens table names only buttons whose screens have handlers.
    const bool handled = metaObject()->indexOfMethod(handler + "()") >= 0;
    Q_ASSERT_X(handled, "Screen", handler.constData());
    if (!handled) {
        qCWarning(lcNavigation) << "no handler" << handler << "on" << m_screenName;
        return;
    }
    QMetaObject::invokeMethod(this, handler.constData());
}

void Screen::backBtn_clickHandler()
{
    popScreen();
}

void Screen::deviceBack()
{
    popScreen();
}

void Screen::pushScreen(const QString &name, const QVariant &data)
{
    if (m_navigator)
        m_navigator->push(this, name, data);
}

bool Screen::popScreen()
{
    return m_navigator && m_navigator->pop(this);
}

void Screen::openUrl(const QUrl &url)
{
    if (m_navigator)
        m_navigator->browser()->open(url);
}

void Screen::openPopUp(QObject *popUp)
{
    if (m_navigator)
        m_navigator->openPopUp(this, popUp);
}

void Screen::closePopUp(QObject *popUp)
{
    if (m_navigator)
        m_navigator->closePopUp(popUp);
}

void Screen::attach(Navigator *navigator, const QString &name, int tab, const QVariant &data)
{
    m_navigator = navigator;
    m_screenName = name;
    m_tab = tab;
    m_data = data;
    // The navigator is used at once, so it must not be null.
    m_fallbackTitle = navigator->screenInfo(name).title;
}
