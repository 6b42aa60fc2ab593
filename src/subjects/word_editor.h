#pragma once
// The word list editor: shows a subject's words in three columns, adds and deletes one typed word
// at a time keeping the list sorted and free of repeats, and saves word file and catalogue at the
// end when anything changed, through saveSubjectWords.

#include <cstdint>

enum class WordEditMode { addWords, deleteWords };

// What the editor knows while it runs: the subject, the mode, where the list shows from, and
// whether anything changed or the editing or the drawing has ended.
struct WordEditorState {
  std::int16_t subject = 0;
  WordEditMode mode = WordEditMode::addWords;
  std::int16_t listPosition = 0;
  bool changed = false;
  bool ended = false;
  bool stopDrawing = false;
};

// With subject 0 the editor asks for the subject itself through pickSubject; any other index
// must already be the loadedSubject, with its words in the WordList. The save, at the end,
// applies the words added and deleted in this visit to the files as they are then.
void editWords(WordEditMode startMode, std::int16_t subject);
