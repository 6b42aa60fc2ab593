#pragma once
// The window that tells the user that the chosen subject has too few letters for a puzzle of the
// size set; waits for a key.

void showImpossible();
