#pragma once
// The size of the paper that PDF pages are made for, as the system's printing tools take it
// (libpaper: PAPERSIZE, then /etc/papersize, then the library's default).

namespace platform {

struct PaperSize {
  double width = 0;  // points
  double height = 0;
};

PaperSize systemPaperSize();

}  // namespace platform
