#pragma once
// The storage layer as at start-up: a fresh storage state.

void resetStorageState();
