#include "platform/keys/ending_signal.h"

#include <csignal>

namespace platform {

namespace {

// An int, as libraries that watch a flag take one; on Linux sig_atomic_t is an int.
static_assert(sizeof(std::sig_atomic_t) == sizeof(int));
volatile std::sig_atomic_t endingSignal = 0;

}  // namespace

void recordEndingSignal(int signalNumber) { endingSignal = signalNumber; }

int recordedEndingSignal() { return endingSignal; }

int* endingSignalWatch() { return const_cast<int*>(&endingSignal); }

}  // namespace platform
