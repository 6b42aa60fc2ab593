#pragma once
// The full-screen title window and the main menu on top of it; both only draw, and leave their
// window on top of the stack, so that the configuration dialogs can repaint the screen with them.

#include "platform/text/fixed_string.h"

extern FixedString<10> versionText;

void openTitleWindow();
void openMainMenu();
