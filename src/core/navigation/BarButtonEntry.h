#pragma once

#include "core/navigation/ScreenInfo.h"

#include <QObject>
#include <QPointer>

class Control;
class Screen;

// One bar button of a stack entry, as the shell draws it.
class BarButtonEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString icon READ icon CONSTANT FINAL)
    Q_PROPERTY(QString text READ text CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT FINAL)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged FINAL)

public:
    BarButtonEntry(const BarButton &button, QObject *parent);

    QString name() const { return m_button.name; }
    QString icon() const { return m_button.icon; }
    QString text() const { return m_button.text; }
    QString accessibleName() const { return m_button.accessibleName; }
    // Usable while its screen is alive and, when the screen holds a control of the button's
    // name (deleteBtn), while that control is enabled.
    bool isEnabled() const;
    // While the screen's control of the button's name is busy: what the button started is on
    // its way.
    bool isBusy() const;
    // Follows the screen now standing at the entry (null while it is discarded).
    void follow(Screen *screen);

signals:
    void enabledChanged();
    void busyChanged();

private:
    BarButton m_button;
    QPointer<Screen> m_screen;
    QPointer<Control> m_control;
    QMetaObject::Connection m_controlConnection;
    QMetaObject::Connection m_busyConnection;
};
