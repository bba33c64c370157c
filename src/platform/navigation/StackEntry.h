#pragma once

#include "platform/navigation/ScreenInfo.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include "platform/navigation/Screen.h"

// One place in a tab's stack: which screen stands there, the data it was pushed with, and the
// screen object while it is alive (null while it is discarded).
class StackEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString screenName READ screenName CONSTANT)
    Q_PROPERTY(Screen *screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool isTop READ isTop NOTIFY isTopChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool tabBarShown READ tabBarShown CONSTANT)
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)

public:
    StackEntry(const ScreenInfo &info, const QVariant &data, QObject *parent = nullptr);

    QString screenName() const { return m_info.name; }
    const ScreenInfo &info() const { return m_info; }
    QVariant data() const { return m_data; }
    Screen *screen() const { return m_screen; }
    void setScreen(Screen *screen);
    bool isTop() const { return m_isTop; }
    void setTop(bool top);
    QString title() const;
    bool tabBarShown() const { return m_info.tabBarShown; }
    // The bar buttons as {name, action, icon} records for the shell.
    QVariantList buttons() const;

signals:
    void screenChanged();
    void isTopChanged();
    void titleChanged();

private:
    ScreenInfo m_info;
    QVariant m_data;
    QPointer<Screen> m_screen;
    QMetaObject::Connection m_titleConnection;
    bool m_isTop = false;
};
