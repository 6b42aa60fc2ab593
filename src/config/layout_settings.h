#pragma once
// The puzzle layout menu and its four scale dialogs: screen and printer puzzle sizes, the
// maximum word length and the percentage of empty cells. Each change goes into the working
// settings the moment the key is pressed.

#include <cstdint>

void runLayoutMenu();

void editScreenLayout();
void editPrinterLayout();
void editMaxWordLength();
void editEmptyPercentage();

// The two-scale editor of both size dialogs: Up/Down move the rows, Left/Right the columns, F1
// puts the standard size back, Enter and Esc leave.
void editPuzzleSize(std::int16_t& rows, std::int16_t& columns, int maxRows, int maxColumns,
                    int minRows, int minColumns, int standardRows, int standardColumns);
// The one-scale editor: Left/Right move the value, F1 puts the standard back.
void editScaleValue(std::int16_t& value, int max, int min, int standard);

// A horizontal scale, one column per value: tens, units, and "*" under the current value.
void drawColumnScale(int current, int max, int min);
// Up to four columns of fifteen "nn-*" entries, each further column one row lower.
void drawRowScale(int current, int max, int min);
