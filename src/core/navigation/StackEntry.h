#pragma once

#include "core/navigation/BarButtonEntry.h"
#include "core/navigation/Screen.h"
#include "core/navigation/ScreenInfo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QVariant>

// One place in a tab's stack: which screen stands there, the data it was pushed with, and the
// screen object while it is alive (null while it is discarded).
class StackEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString screenName READ screenName CONSTANT FINAL)
    Q_PROPERTY(QUrl page READ page CONSTANT FINAL)
    Q_PROPERTY(Screen *screen READ screen NOTIFY screenChanged FINAL)
    Q_PROPERTY(bool isTop READ isTop NOTIFY isTopChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(bool tabBarShown READ tabBarShown CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<BarButtonEntry> navigationArea READ navigationArea CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<BarButtonEntry> actionArea READ actionArea CONSTANT FINAL)

public:
    StackEntry(const ScreenInfo &info, const QVariant &data, QObject *parent = nullptr);

    QString screenName() const { return m_info.name; }
    QUrl page() const { return m_info.page; }
    const ScreenInfo &info() const { return m_info; }
    QVariant data() const { return m_data; }
    Screen *screen() const { return m_screen; }
    void setScreen(Screen *screen);
    bool isTop() const { return m_isTop; }
    void setTop(bool top);
    QString title() const;
    bool tabBarShown() const { return m_info.tabBarShown; }
    // The bar buttons of the navigation area (left) and of the action area (right).
    QList<BarButtonEntry *> navigationButtons() const { return m_navigationButtons; }
    QList<BarButtonEntry *> actionButtons() const { return m_actionButtons; }
    // The same, for the shell.
    QQmlListProperty<BarButtonEntry> navigationArea();
    QQmlListProperty<BarButtonEntry> actionArea();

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
    QList<BarButtonEntry *> m_navigationButtons;
    QList<BarButtonEntry *> m_actionButtons;
};
