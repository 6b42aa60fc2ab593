/*
 * Defines the one record shared by the word editor and reset.
 */
#include "subjects/subjects_state.h"

SubjectsState subjectsState;
