/*
 * Replaces the whole screen state, dropping saved windows and logged keys.
 */
#include "screen/reset.h"

#include "screen/frame.h"
#include "screen/screen_state.h"
#include "settings/settings.h"

void resetScreenState() {
  screenState = ScreenState{};
  useColours(standardSettings.screenColours);
}
