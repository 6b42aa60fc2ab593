#include "screen/reset.h"

#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"

void resetScreenState() {
  windowStack = WindowStack{};
  windowLeft = windowTop = windowRight = windowBottom = windowStyle = 0;
  windowTitle = " ";
  windowFooter = " ";
  lastKey = ' ';
  keyLog.clear();
  editMask = "";
  editValue = "";
  editUpcase = false;
  editNumber = 0;
  editEscaped = false;
  useColours(standardSettings.screenColours);
}
