#pragma once

// Qt 6.4's Wayland client crashes (in QWaylandInputDevice::textInput(), on the seat it does not
// have) when a text asks the input method for its direction under a compositor without a seat,
// such as a headless one. With no seat nothing can be typed anyway: there the app starts with
// no input method.
namespace WaylandSeat {

// Asks the compositor before Qt connects, and sets QT_IM_MODULE=none where it has no seat.
// Under X11, offscreen, with an input method chosen by the user, or on a system without
// Wayland it changes nothing. Called before the GUI and its threads start.
void leaveOutInputMethodWithoutOne();

} // namespace WaylandSeat
