#pragma once
// The generator as at start-up: a fresh generator state. Its hooks stay as installed.

void resetGeneratorState();
