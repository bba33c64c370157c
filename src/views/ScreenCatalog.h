#pragma once

class Main;
class Navigator;

// The map of the app's screens: titles, tab bar, which live on while hidden, bar buttons, and
// how each is made. The navigator and, through it, the shell read everything from here.
namespace ScreenCatalog {
void registerScreens(Navigator *navigator, Main *app);
}
