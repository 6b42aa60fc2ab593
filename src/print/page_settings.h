#pragma once
// What a printout is laid out for: the paper in characters and lines, the code that ends a
// sheet, the pieces of the grid's frame, and the longest word the list of hidden words makes
// room for.

#include "settings/settings.h"

struct PageSettings {
  int paperWidth = 80;
  int paperLength = 66;
  int formFeedCode = 12;
  FramePieces framePieces = frameStyleTable[1];
  int longestWord = 19;
};

// The page as the settings and the loaded words have it now.
PageSettings currentPageSettings();
