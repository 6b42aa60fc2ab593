#pragma once
// The merging save of a subject's edited words, shared by the word list editor and the import of
// a word list.

#include <cstdint>
#include <functional>

#include "storage/file_operation.h"
#include "storage/subject_names.h"

// Puts a subject without words where its name belongs in the catalogue (in memory), as the
// loaded subject with an empty WordList whose file is still to be written; returns its place.
// The description is in the alphabet's text code.
std::int16_t insertNewSubject(const SubjectNameText& name,
                              const SubjectDescriptionText& description,
                              platform::AlphabetId alphabet = platform::latinAlphabet);

// Under the data directory's lock, after the subject's words were saved: the catalogue changed
// by `change`, which lists the subject named with `wordCount` words, the count its word file
// holds. When another run replaced that file while a disk error dialog waited, this run's words
// are merged into it again and the catalogue changed again with the new count.
FileOutcome listWithWordCount(const SubjectNameText& name,
                              const std::function<void(std::int16_t wordCount)>& change);

// Under the data directory's lock: the words added to and deleted from WordList since the
// subject was read go into its word file as it is now, then the catalogue gets the subject
// (again, if another run deleted it) with the merged word count. A new subject whose name another
// run took meanwhile joins it (same description and alphabet) or takes the next numbered name; one
// that the catalogue has no room for any more is set aside in backups beside the files.
// `warnDataLoss` follows each save that was skipped and words that no longer fit (kept in a
// backup). True when both were written; the subject's place is the loadedSubject afterwards (0 when
// the catalogue had no room for it).
bool saveSubjectWords(std::int16_t subject, void (*warnDataLoss)());
