#pragma once
// The used flags that this run's saves changed in word files, noted while a run wants to be able
// to take its puzzles back: a --print run ended by a signal gives the words of the printouts it
// gave up back, as a second run sharing the files sees it.

#include <vector>

#include "storage/catalogue.h"
#include "storage/word_file.h"

// A word whose flag this run changed in its subject's file, with the flag the file had before.
struct NotedFlag {
  SubjectNameText subject;
  WordText word;
  bool before = false;
  friend bool operator==(const NotedFlag&, const NotedFlag&) = default;
};

// In the storage record; nothing is noted until a run asks for it.
struct UsedFlagNotes {
  bool noting = false;
  std::vector<NotedFlag> flags;
  friend bool operator==(const UsedFlagNotes&, const UsedFlagNotes&) = default;
};

// From now on every save of a word file notes the used flags it changes; what was noted before
// is forgotten.
void startNotingUsedFlags();

// For a save of `subject`'s words that this run had read as `since` and changed into `mine`,
// over the file's words `onDisk`: each flag this run changed that the file did not hold yet, as
// the file had it, unless the word was noted already.
void noteUsedFlagChanges(const SubjectNameText& subject, const std::vector<WordEntry>& since,
                         const std::vector<WordEntry>& onDisk, const std::vector<WordEntry>& mine);

// Under the data directory's lock, each word file that a noted save changed is read as it is now
// and each noted word gets its flag from before this run changed it. A flag is yes or no, so a
// flag another run changed since already holds that value; a word another run deleted or
// renamed, a word it added and a subject no longer in the catalogue stay as the files have them.
// Noting stops. False when a file that had flags to give back could not be read or written (the
// disk error answer has named it).
bool giveUsedFlagsBack();
