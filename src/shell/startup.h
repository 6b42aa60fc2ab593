#pragma once
// The program from start to end: the start values of the global state, the start-up sequence,
// the main loop and the closing sequence.

#include "platform/text/fixed_string.h"

// The drive and path the user chose, kept while the settings file of that directory is read.
extern FixedString<5> savedDrive;
extern FixedString<65> savedPath;

void initialiseState();
// The start values, then the settings file of the current directory and from it the drive and
// path of the data files (drive C: and path "\" when it names none). Opens no window.
void findSettings();
// Reads the settings file of the data directory for everything but the drive and the path, which
// stay as they are.
void loadSetupOfDataDirectory();
// Runs start-up, the main loop and the closing sequence; the program ends with exit code 0.
int runProgram();
