#pragma once
// The screen layer as at start-up: a fresh screen state and the standard screen colours.

void resetScreenState();
