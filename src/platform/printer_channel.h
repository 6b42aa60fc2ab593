#pragma once
// Where printouts go: MAZELOGRAF_PRINTER names a file that each printout is appended to, or
// "|command" for a command that takes each printout as one job; by default the file
// mazelograf-printout.txt in the current directory. MAZELOGRAF_PRINTER_CHARSET is "utf-8" (the
// default) or "cp437".

#include <string>
#include <string_view>

namespace platform {

struct PrinterChannel {
  std::string destination;  // the file path, or the command without its "|"
  bool isCommand = false;
  bool sendsCp437 = false;  // bytes go out as they stand instead of as UTF-8
};

PrinterChannel printerChannelFromEnvironment();

// The bytes as the printer gets them: code page 437 bytes from 128 up become UTF-8 unless the
// channel sends code page 437; every byte below 128 (line ends and form feed too) is unchanged,
// and so is a line of one byte alone, the form feed, whatever its code.
std::string printerBytes(std::string_view bytes, bool sendsCp437);

// Delivers one printout. On failure returns false with a short reason in failure.
bool deliverPrintout(const PrinterChannel& channel, std::string_view bytes, std::string& failure);

}  // namespace platform
