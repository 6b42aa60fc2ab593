#pragma once
// The generator as at start-up: a fresh generator state, and the random generator as the source
// of its draws. Its other hooks stay as connected.

void resetGeneratorState();
