#pragma once
// A terminal type's own description, loaded by its name without a terminal, and the program's
// output for it shown on a model terminal that wraps as the description says. The curses headers
// stay in the source file, as they define many plain words.

#include <functional>
#include <optional>
#include <string>

#include "platform/screen/shown_screen.h"
#include "platform/screen/terminal_output.h"
#include "support/terminal_model.h"

// A terminal type as a part of a test's name ("xterm_mono").
std::string testNameOf(std::string type);

class DescribedTerminal {
 public:
  DescribedTerminal() = default;
  DescribedTerminal(const DescribedTerminal&) = delete;
  DescribedTerminal& operator=(const DescribedTerminal&) = delete;
  ~DescribedTerminal();

  // False when the machine has no description of the type. `adjust` may change the controls
  // read from it, to try a terminal that lacks one of them.
  bool load(const std::string& type,
            const std::function<void(platform::TerminalControls&)>& adjust = {});

  // A model terminal of another size than the screen, blank, and the output told so, as after a
  // resize.
  void resize(int width, int height);

  // Sends what brings the terminal up to date, as the program does before it reads a key.
  void show(const platform::ScreenImage& wanted,
            std::optional<platform::CellPosition> inputCursor = {});
  // The same after a fresh start or a resize, when nothing on the terminal is known.
  void showAfresh(const platform::ScreenImage& wanted);
  // The screen as an output of its own draws it on a blank model terminal of this type.
  TerminalModel drawnAfresh(const platform::ScreenImage& wanted) const;

  const TerminalModel& model() const { return *model_; }
  platform::ColourDepth depth() const { return depth_; }

 private:
  bool loaded_ = false;
  platform::ColourDepth depth_ = platform::ColourDepth::monochrome;
  platform::TerminalControls controls_;
  bool automaticMargins_ = false;
  bool wrapsLate_ = false;
  std::optional<platform::TerminalOutput> output_;
  platform::ShownScreen shown_;
  std::optional<TerminalModel> model_;
};
