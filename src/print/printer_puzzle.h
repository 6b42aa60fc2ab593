#pragma once
// Main-menu choice "2": a puzzle of the printer size from a subject the user picks, printed with
// the current printer puzzle number, which then advances.

void runPrinterPuzzle();
