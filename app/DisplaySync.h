#pragma once

// What SDL tells of the display behind the window whose GL context is current.

// The display's refresh rate in frames a second; 60 when SDL does not know it.
int DisplayRefreshRate();

// Whether the driver says showing a frame waits for the display (a swap interval other than 0).
bool SwapWaitsForDisplay();
