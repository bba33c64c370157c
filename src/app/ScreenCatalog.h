#pragma once

class Main;

// The map of the app's screens and tabs: titles, tab bar, which screens live on while hidden,
// bar buttons, how each screen is made, and which screen starts each tab. The navigator and,
// through it, the shell read everything from here. A new screen is one line in install().
namespace ScreenCatalog {
// Registers every screen and adds the tabs; call it once, before Main::initialize().
void install(Main *app);
} // namespace ScreenCatalog
