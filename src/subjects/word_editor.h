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
  WordEditMode mode = WordEditMode::addWords;
  std::int16_t listPosition = 0;
  bool changed = false;
  bool ended = false;
  bool stopDrawing = false;
  friend bool operator==(const WordEditorState&, const WordEditorState&) = default;
};

// With subject 0 the editor asks for the subject itself through pickSubject; any other index
// must already be the loadedSubject, with its words in the WordList. The save, at the end,
// applies the words added and deleted in this visit to the files as they are then.
void editWords(WordEditMode startMode, std::int16_t subject);

// What the editor saves when it ends with changes, under the data directory's lock: the words
// added to and deleted from WordList since the subject was read go into its word file as it is
// now, then the catalogue gets the subject (again, if another run deleted it) with the merged
// word count. A new subject whose name another run took meanwhile joins it (same description)
// or takes the next numbered name. `warnDataLoss` follows each save that was skipped and words
// that no longer fit (kept in a backup). True when both were written; the subject's place is the
// loadedSubject afterwards (0 when the catalogue had no room for it).
bool saveEditedWords(std::int16_t subject, void (*warnDataLoss)());
