#pragma once
// The program from start to end: the start values of every layer, the start-up sequence, the
// main loop and the closing sequence.

#include "generator/avoided_words.h"

// Every layer's state as at start-up, the random generator seeded from the environment and the
// hiding rules taken from it.
void initialiseState();
// The start values, then the settings file of the current directory and from it the drive and
// path of the data files (drive C: and path "\" when it names none). Opens no window.
void findSettings();
// Reads the settings file of the data directory for everything but the drive and the path, which
// stay as they are.
void loadSetupOfDataDirectory();
// Runs start-up, the main loop and the closing sequence, the puzzles spelling none of the words
// `avoided`; the program ends with exit code 0.
int runProgram(const AvoidedWordLists& avoided = {});
