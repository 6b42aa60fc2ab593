# The SGR state where the text `mark` first begins on a screen as tmux capture-pane -e gives it,
# followed from the top, as its codes carry on from line to line: "FLAGS;FOREGROUND;BACKGROUND",
# nothing where all is the terminal's own. Needs sgr-state.awk.
{
  line = $0
  while (length(line) > 0) {
    if (take_sgr()) continue
    if (index(line, mark) == 1) {
      if (flags != "" || fg != "" || bg != "") print flags ";" fg ";" bg
      exit
    }
    line = substr(line, 2)
  }
}
