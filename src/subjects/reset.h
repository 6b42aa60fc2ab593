#pragma once
// The subjects layer as at start-up: no subject chosen, no new name or description typed.

void resetSubjectsState();
