#pragma once
// SIGTERM, SIGHUP, SIGQUIT or SIGINT as the terminal session's handler records it, for every wait
// that must give up at once when the program is to end (a print server that does not answer, say).

namespace platform {

// Safe in a signal handler.
void recordEndingSignal(int signalNumber);
// The signal recorded; 0 while none has arrived.
int recordedEndingSignal();
// The same as an int that a library watches to give up a wait (nonzero once recorded).
int* endingSignalWatch();

}  // namespace platform
