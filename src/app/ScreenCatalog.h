#pragma once

#include "core/navigation/Navigator.h"
#include "core/navigation/ScreenInfo.h"

#include <QList>

class Main;
struct QMetaObject;

// The map of the app's screens and tabs: titles, tab bar, which screens live on while hidden,
// bar buttons, how each screen is made, and which screen starts each tab. The navigator and,
// through it, the shell read everything from here. A new screen is one line in screens().
namespace ScreenCatalog {

// One screen of the map: what the shell shows of it, the class whose handlers its bar buttons
// call, and how it is made.
struct Entry
{
    ScreenInfo info;
    const QMetaObject *type = nullptr;
    Navigator::Factory factory;
};

// Every screen of the map; the factories make them with the given application object (and
// are not called here).
QList<Entry> screens(Main *app);
// Registers every screen and adds the tabs; call it once, before Main::initialize().
void install(Main *app);

} // namespace ScreenCatalog
