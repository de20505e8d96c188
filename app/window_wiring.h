#pragma once
// The main window's handlers tied to its components' events: the cadencer's step and failed step,
// the two timers, the water's height, the window view's resize, and both views' mouse and keys.
class Tfrm_1;

void ConnectWindowHandlers(Tfrm_1& window);
