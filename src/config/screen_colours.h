#pragma once
// The colour chooser: steps through the foreground and background of the frame, heading, text
// and marked colour pairs, drawn in the colours being chosen.

// Items 1 to 4 are the foregrounds, 5 to 8 the backgrounds, of frame, heading, text and marked.
inline constexpr int colourItemCount = 8;

void chooseColours();
// Opens the chooser window, fills it, and puts the marker on the item.
void drawColourChooser(int item);
