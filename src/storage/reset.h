#pragma once
// The storage layer as at start-up: an empty catalogue and word list, the puzzle numbers at 1, no
// disk error, and no file read or written yet.

void resetStorageState();
