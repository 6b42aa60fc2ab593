#pragma once
// The generator as at start-up: an empty puzzle, no candidates, and the random generator as the
// source of its draws. Its hooks stay as connected.

void resetGeneratorState();
