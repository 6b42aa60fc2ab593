/*
 * Loads a terminal type's terminfo entry, builds the controls and the output from it, and feeds
 * the bytes the output produces to a model terminal. A successful load has to come first, because
 * the output and the model do not exist until then. The output and the record of what is shown
 * live on between updates, so each update builds on the one before.
 */
#include "terminal_description.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <array>

#include "platform/terminal/terminal_controls.h"

namespace {

// Every character as itself, one column wide, so that the model's cells read as the screen's; the
// single lines as the line-drawing letters, as where the locale lacks them.
std::array<platform::Glyph, 256> plainGlyphs() {
  std::array<platform::Glyph, 256> glyphs;
  for (int code = 0; code < 256; ++code) {
    glyphs[static_cast<std::size_t>(code)] = {std::string(1, static_cast<char>(code)), false, 1};
  }
  glyphs[0xC4] = {"q", true, 1};
  glyphs[0xB3] = {"x", true, 1};
  return glyphs;
}

}  // namespace

// Test names may hold only letters, digits and underscores, so "xterm-256color" becomes
// "xterm_256color".
std::string testNameOf(std::string type) {
  for (char& c : type) {
    if (c == '-') c = '_';
  }
  return type;
}

// cur_term is a global of curses that setupterm sets, so only one loaded object should live at a
// time.
DescribedTerminal::~DescribedTerminal() {
  if (loaded_) ::del_curterm(cur_term);
}

bool DescribedTerminal::load(const std::string& type,
                             const std::function<void(platform::TerminalControls&)>& adjust) {
  // With a null pointer in place of &status, setupterm would print a message and end the program
  // on an unknown type.
  int status = 0;
  loaded_ = ::setupterm(type.c_str(), STDOUT_FILENO, &status) == OK;
  if (!loaded_) return false;
  // Curses counts colours only with the terminal taken over; the description's numbers say it.
  const bool hasColours =
      ::tigetstr("setaf") != nullptr && ::tigetstr("setaf") != reinterpret_cast<char*>(-1);
  depth_ = platform::colourDepthFor(hasColours, ::tigetnum("colors"), ::tigetnum("pairs"), false);
  controls_ = platform::terminalControls(depth_);
  // Has to run before the output is built, so that the output and the controls kept for
  // drawnAfresh both have the change.
  if (adjust) adjust(controls_);
  output_.emplace(controls_, plainGlyphs(), depth_);
  automaticMargins_ = ::tigetflag("am") > 0;
  wrapsLate_ = ::tigetflag("xenl") > 0;
  model_.emplace(automaticMargins_, wrapsLate_);
  return true;
}

// The new model is blank but shown_ still holds the old picture, so the next update has to be
// showAfresh.
void DescribedTerminal::resize(int width, int height) {
  model_.emplace(automaticMargins_, wrapsLate_, width, height);
  output_->setTerminalSize(width, height);
}

void DescribedTerminal::show(const platform::ScreenImage& wanted,
                             std::optional<platform::CellPosition> inputCursor) {
  model_->feed(platform::bringUpToDate(*output_, shown_, wanted, inputCursor));
}

void DescribedTerminal::showAfresh(const platform::ScreenImage& wanted) {
  shown_.forget();
  output_->forget();
  show(wanted);
}

// Uses its own output and record, so this object's state stays untouched; the model has the
// default size, even after a resize.
TerminalModel DescribedTerminal::drawnAfresh(const platform::ScreenImage& wanted) const {
  platform::TerminalOutput output{controls_, plainGlyphs(), depth_};
  platform::ShownScreen shown;
  TerminalModel model(automaticMargins_, wrapsLate_);
  model.feed(platform::bringUpToDate(output, shown, wanted, std::nullopt));
  return model;
}
