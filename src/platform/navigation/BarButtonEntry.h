/*
 * Offers a bar button's name, icon and texts as Qt properties, read from a copy taken at
 * construction.
 */
#pragma once

#include "platform/navigation/ScreenInfo.h"

#include <QObject>

// One bar button of a stack entry, as the shell draws it.
class BarButtonEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    BarButtonEntry(const BarButton &button, QObject *parent);

    QString name() const { return m_button.name; }
    QString icon() const { return m_button.icon; }
    QString text() const { return m_button.text; }
    QString accessibleName() const { return m_button.accessibleName; }

private:
    // Nothing changes it after construction, as the CONSTANT properties require: they have no
    // change signal.
    BarButton m_button;
};
