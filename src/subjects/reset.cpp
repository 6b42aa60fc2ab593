/*
 * Replaces the whole shared record, word editor state included, with defaults.
 */
#include "subjects/reset.h"

#include "subjects/subjects_state.h"

void resetSubjectsState() { subjectsState = SubjectsState{}; }
