#pragma once
// The word list editor: shows a subject's words in three columns, adds and deletes one typed word
// at a time keeping the list sorted and free of repeats, and saves word file and catalogue at the
// end when anything changed.

#include <cstdint>

enum class WordEditMode { addWords, deleteWords };

// What the editor knows while it runs: the subject, the mode, where the list shows from, and
// whether anything changed or the editing or the drawing has ended.
struct WordEditorState {
  std::int16_t subject = 0;
  // The subject is not in the catalogue file yet: another run may take its name meanwhile.
  bool newSubject = false;
  WordEditMode mode = WordEditMode::addWords;
  std::int16_t listPosition = 0;
  bool changed = false;
  bool ended = false;
  bool stopDrawing = false;
};

// With subject 0 the editor asks for the subject itself through pickSubject; any other index
// must already be the loadedSubject, with its words in the WordList, and newSubject says that it
// is not in the catalogue file yet. The save, at the end, applies the words added and deleted in
// this visit to the files as they are then (see saveSubjectWords).
void editWords(WordEditMode startMode, std::int16_t subject, bool newSubject = false);

// Saves the loaded subject's words as the editor does when it ends, under the data directory's
// lock: the words added to and deleted from WordList since the subject was read go into its file
// as it is now, and the catalogue gets the subject (again, if another run deleted it) with the
// merged word count. A new subject whose name another run took meanwhile joins it (same
// description) or takes the next numbered name. Shows the data-loss warning for whatever could
// not be saved. Returns the subject's place in the catalogue afterwards (0 when it is not there).
std::int16_t saveSubjectWords(std::int16_t subject, bool newSubject);
