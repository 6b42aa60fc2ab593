#pragma once
// The word list editor: shows a subject's words in three columns, adds and deletes one typed word
// at a time keeping the list sorted and free of repeats, and saves word file and catalogue at the
// end when anything changed.

#include <cstdint>

enum class WordEditMode { addWords, deleteWords };

// With subject 0 the editor asks for the subject itself through pickSubject; any other index
// must already be the chosenSubject and the loadedSubject, with its words in the WordList, and
// newSubject says that it is not in the catalogue file yet. The save, at the end, applies the
// words added and deleted in this visit to the files as they are then (see saveWordFile).
void editWords(WordEditMode startMode, std::int16_t subject, bool newSubject = false);
