/*
 * Calls each layer's own reset in turn, the platform's first and the generator's last.
 */
#include "shell/reset_layers.h"

#include "generator/reset.h"
#include "platform/startup/reset.h"
#include "screen/reset.h"
#include "settings/settings.h"
#include "storage/reset.h"

void resetEveryLayer() {
  platform::resetPlatformState();
  resetSettingsState();
  resetScreenState();
  resetStorageState();
  resetGeneratorState();
}
