#pragma once
// The screen puzzle as at start-up: no game under way.

void resetPlayState();
