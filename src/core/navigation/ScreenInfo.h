#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// A button in the bar at the top of a screen.
struct BarButton
{
    enum class Area { Navigation, Action };

    QString name; // the control's name; a tap runs the screen's <name>_clickHandler
    Area area = Area::Navigation;
    QString icon; // base name of a multi-density icon; empty for a text button
    QString text; // drawn when there is no icon
    QString accessibleName; // what a screen reader says
};

// What the shell needs to know about a screen before it exists: its title, whether the tab
// bar stays visible above it, whether it survives being hidden, its bar buttons, and the QML
// page that shows it.
struct ScreenInfo
{
    QString name;
    QString title;
    bool tabBarShown = false;
    bool keptAlive = false;
    QList<BarButton> buttons;
    QUrl page;
};

// A tab of the shell: its name, what its button shows, and the first screen of its stack.
struct TabInfo
{
    QString name;
    QString label;
    QString icon; // base name of a multi-density icon
    QString firstScreen;
};
