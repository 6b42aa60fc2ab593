#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fakes/fake_backend.h"
#include "platform/screen/presentation.h"

namespace {

// The display answers for each character; a letter it lacks or shows two cells wide, capital or
// small, refuses the whole alphabet, and latin is never refused.
TEST(LettersFaultTest, AnAlphabetIsRefusedWhereTheDisplayCannotShowALetterInOneCell) {
  const std::string russianFault =
      "the terminal cannot show the Russian letters, one column each: run mazelograf in a UTF-8 "
      "locale where they are, such as C.UTF-8";
  const struct {
    std::u32string unshown;
    std::string_view alphabet;
    std::optional<std::string> fault;
  } cases[] = {
      {U"", "ru", std::nullopt},
      {U"\u0436", "ru", russianFault},
      {U"\u0401", "ru", russianFault},
      {U"\u0416", "el", std::nullopt},
      {U"\u03C9", "el",
       "the terminal cannot show the Greek letters, one column each: run "
       "mazelograf in a UTF-8 locale where they are, such as C.UTF-8"},
      {U"ABCxyz\u00C4", "latin", std::nullopt},
  };
  platform::FakeDisplay display;
  platform::installDisplay(display);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alphabet);
    display.unshownCharacters = c.unshown;
    EXPECT_EQ(platform::lettersFault(platform::alphabetCoded(c.alphabet).value()), c.fault);
  }
}

}  // namespace
