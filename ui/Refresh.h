#pragma once

namespace ui {

class Form;

// Puts the window's pending changes on screen at once, and returns when the display is ready
// for its next refresh: when the window's next update request has come (at the compositor's
// frame callback where there is one) and, where those requests are not tied to the display, no
// sooner than one refresh interval of its screen. A loop that moves a control and calls this
// once per step thus shows every step in a refresh of its own, at the display's rate. A window
// that is not on screen only has its pending events processed. Processes events while it waits;
// never spins.
void PresentAtRefresh(Form& form);

}  // namespace ui
