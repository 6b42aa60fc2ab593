#pragma once
// The subjects layer as at start-up: a fresh subjects state.

void resetSubjectsState();
