#include "screen/reset.h"

#include "screen/screen_state.h"
#include "screen/windows.h"
#include "settings/settings.h"

void resetScreenState() {
  screenState = ScreenState{};
  useColours(standardSettings.screenColours);
}
