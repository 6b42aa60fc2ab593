#pragma once
// What the subjects layer keeps between calls, in one record: the word list editor's state.

#include "subjects/word_editor.h"

struct SubjectsState {
  WordEditorState wordEditor;
};
extern SubjectsState subjectsState;
