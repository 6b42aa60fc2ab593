#pragma once
// The printer puzzle as at start-up: no printout composed.

void resetPrintState();
