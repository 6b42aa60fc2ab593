#pragma once
// The alphabets of the subjects that are not written in latin, in the file catalogueName + ".ABC"
// beside the catalogue: UTF-8 lines in pairs, a subject's name and its alphabet's code, in name
// order. A directory whose subjects are all latin has no such file, so it stays as it always was.
//
// The file is read with the catalogue and written before it whenever it changes; an entry whose
// name the catalogue does not hold is passed over (a change that never reached the catalogue, or
// a subject deleted since) and goes with the next change.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/alphabets.h"
#include "storage/catalogue.h"
#include "storage/file_operation.h"

// The file's name in the data directory, with its extension.
std::string alphabetFile();

// The entries of the file's lines; `damaged` tells of lines passed over: a name without its code,
// a code this program does not know, a name that is no UTF-8.
AlphabetEntries readAlphabetLines(const std::vector<std::string>& lines, bool& damaged);
// The lines of the entries, in name order.
std::vector<std::string> alphabetLines(AlphabetEntries entries);
// The alphabet of the subject of that name; latin when no entry has it.
platform::AlphabetId alphabetNamed(const AlphabetEntries& entries, const SubjectNameText& name);
// The entries of the subjects of the catalogue in memory that are not latin.
AlphabetEntries alphabetsOfCatalogue();

// Reads the file until it was read or the user skipped it; a missing file holds no entries. A
// damaged one is kept as a copy before it is first replaced.
FileOutcome loadAlphabets(AlphabetEntries& entries);
// The file as it is now, for a change under the data directory's lock; when it is there but
// cannot be read, the alphabets of the catalogue in memory stand in for it.
AlphabetEntries alphabetsOnDisk();
// One attempt to make the file hold the entries (none: no file); nothing is written when it holds
// them already.
WriteAttempt writeAlphabets(const AlphabetEntries& entries);
