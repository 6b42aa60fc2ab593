#pragma once
// The printer configuration menu: the form-feed code, the frame style of the printed grid, the
// lines per sheet and the characters per line.

void runPrinterMenu();

void editFormFeed();
void chooseFrameStyle();
void editPaperLength();
void editPaperWidth();
