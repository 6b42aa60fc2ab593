/*
 * Holds the one instance that windows and key polls share.
 */
#include "screen/screen_state.h"

ScreenState screenState;
