#pragma once
// What the subjects layer keeps between calls, in one record: the word list editor's state.

#include "subjects/word_editor.h"

struct SubjectsState {
  WordEditorState wordEditor;
  friend bool operator==(const SubjectsState&, const SubjectsState&) = default;
};
extern SubjectsState subjectsState;
