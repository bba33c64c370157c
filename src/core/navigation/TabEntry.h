/*
 * Wraps a tab's description as constant properties for QML; firstScreen() is not among them, so
 * only C++ code can read it.
 */
#pragma once

#include "core/navigation/ScreenInfo.h"

#include <QObject>

// One tab, as the shell's tab bar draws it.
class TabEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString label READ label CONSTANT FINAL)
    Q_PROPERTY(QString icon READ icon CONSTANT FINAL)

public:
    TabEntry(const TabInfo &info, QObject *parent);

    QString name() const { return m_info.name; }
    QString label() const { return m_info.label; }
    QString icon() const { return m_info.icon; }
    QString firstScreen() const { return m_info.firstScreen; }

private:
    // Not changed after construction, which the CONSTANT properties rely on.
    TabInfo m_info;
};
