#pragma once
// The full-screen title window and the main menu on top of it; both only draw, and leave their
// window on top of the stack, so that the configuration dialogs can repaint the screen with them.

#include <string_view>

#include "platform/text/fixed_string.h"

// The version as the title and the main menu show it: the project's version (from the build)
// and the edition.
inline constexpr std::string_view programVersionText = MAZELOGRAF_VERSION " Eng.";

inline constexpr FixedString<10> versionText = programVersionText;
static_assert(programVersionText.size() <= decltype(versionText)::capacity,
              "the title would cut the version");

void openTitleWindow();
void openMainMenu();
