#pragma once
// The subject picker with which every subject-bound flow starts: the catalogue 26 subjects to a
// page behind the letters A to Z, paged with + and -; a choice loads the subject's word file.

#include <cstdint>

// The picker's result, shared by all its callers so that the choice outlives the call:
// 1 or more the chosen (and now loaded) subject, -1 left or load skipped, 0 no subject at all.
extern std::int16_t chosenSubject;

// Lets the user choose a subject into `result` (callers pass chosenSubject) and loads its words.
void pickSubject(std::int16_t& result);
// The same choice without loading the words, for a flow that does not need them.
void selectSubject(std::int16_t& result);
