#pragma once
// Resetting every setting to its standard value, and switching the alert beep on or off.

// Asks first; on "Y" resets and rebuilds the screen in the standard colours.
void confirmResetToStandard();
void chooseBeep();
