# The graphic state that SGR parameters ("1;5;37", as between ESC [ and m) leave, in the globals
# fg and bg (a colour number, "38;5;N" or "48;5;N" for the 256 colours, empty for the terminal's
# own) and flags (",N," for each other attribute on). Used by the terminal tests.

# Where the global `line` starts with an SGR sequence: applies it, takes it off and returns 1.
function take_sgr(   end) {
  if (substr(line, 1, 2) != "\033[") return 0
  end = index(line, "m")
  apply(substr(line, 3, end - 3))
  line = substr(line, end + 1)
  return 1
}

function apply(parameters,   count, part, i) {
  count = split(parameters == "" ? "0" : parameters, part, ";")
  for (i = 1; i <= count; i++) {
    if (part[i] == 0) { fg = ""; bg = ""; flags = "" }
    else if (part[i] == 38 || part[i] == 48) {
      if (part[i] == 38) fg = "38;5;" part[i + 2]; else bg = "48;5;" part[i + 2]
      i += 2
    }
    else if (part[i] >= 30 && part[i] <= 37 || part[i] >= 90 && part[i] <= 97) fg = part[i]
    else if (part[i] >= 40 && part[i] <= 47 || part[i] >= 100 && part[i] <= 107) bg = part[i]
    else if (part[i] == 39) fg = ""
    else if (part[i] == 49) bg = ""
    else if (index(flags, "," part[i] ",") == 0) flags = flags "," part[i] ","
  }
}
