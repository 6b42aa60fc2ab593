#pragma once
// The subject picker with which every subject-bound flow starts: the catalogue 26 subjects to a
// page behind the letters A to Z, paged with + and -; a choice loads the subject's word file.
// Start-up and the picker refuse a catalogue whose letters the terminal cannot show.

#include <cstdint>

// Lets the user choose a subject and loads its words. Returns the chosenSubject: 1 or more the
// chosen (and now loaded) subject, -1 left or load skipped, 0 no subject at all.
std::int16_t pickSubject();
// The same choice without loading the words, for a flow that does not need them.
std::int16_t selectSubject();
// Ends the run (exit code 2, with the message that says why) where the catalogue holds a subject
// whose letters the display cannot show, each in one cell.
void refuseLettersNotShown();
