#include "storage/used_flag_notes.h"

#include <algorithm>

#include "storage/data_lock.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"

namespace {

UsedFlagNotes& notes() { return storageState.usedFlagNotes; }

const WordEntry* find(const std::vector<WordEntry>& words, const WordText& text) {
  const auto found =
      std::ranges::find_if(words, [&](const WordEntry& w) { return w.text == text; });
  return found == words.end() ? nullptr : &*found;
}

bool noted(const SubjectNameText& subject, const WordText& word) {
  return std::ranges::any_of(notes().flags, [&](const NotedFlag& flag) {
    return flag.subject == subject && flag.word == word;
  });
}

// The noted flags of one subject back in WordList, read from its file just now; true when one
// of them changed.
bool takeFlagsBack(const std::vector<NotedFlag>& flags, const SubjectNameText& subject,
                   int wordCount) {
  bool changed = false;
  for (const NotedFlag& flag : flags) {
    if (flag.subject != subject) continue;
    for (int i = 1; i <= wordCount; ++i) {
      const WordEntry& entry = storageState.WordList[i];
      if (entry.text != flag.word || entry.used == flag.before) continue;
      markWordUsed(i, flag.before);
      changed = true;
    }
  }
  return changed;
}

// Each subject once, in the order its flags were first noted.
std::vector<SubjectNameText> subjectsOf(const std::vector<NotedFlag>& flags) {
  std::vector<SubjectNameText> subjects;
  for (const NotedFlag& flag : flags) {
    if (std::ranges::find(subjects, flag.subject) == subjects.end())
      subjects.push_back(flag.subject);
  }
  return subjects;
}

// False when the file could not be read or written.
bool giveSubjectFlagsBack(const std::vector<NotedFlag>& flags, const SubjectNameText& subject) {
  const std::int16_t position = subjectNamed(subject.view());
  if (position == 0) return true;
  // The file as it is now, not this run's words in memory, which may hold flags never saved.
  forgetLoadedWords();
  if (loadWordFile(position).fileSkipped) return false;
  const int wordCount = storageState.SubjectCatalogue[position].wordCount;
  return !takeFlagsBack(flags, subject, wordCount) || !saveWordFile(position).fileSkipped;
}

}  // namespace

void startNotingUsedFlags() { notes() = {true, {}}; }

void noteUsedFlagChanges(const SubjectNameText& subject, const std::vector<WordEntry>& since,
                         const std::vector<WordEntry>& onDisk, const std::vector<WordEntry>& mine) {
  if (!notes().noting) return;
  for (const WordEntry& word : mine) {
    const WordEntry* read = find(since, word.text);
    const WordEntry* before = find(onDisk, word.text);
    if (read == nullptr || before == nullptr) continue;
    if (read->used != word.used && before->used != word.used && !noted(subject, word.text))
      notes().flags.push_back({subject, word.text, before->used});
  }
}

bool giveUsedFlagsBack() {
  const std::vector<NotedFlag> flags = std::move(notes().flags);
  notes() = {};
  if (flags.empty()) return true;
  const DataLockHold hold;
  if (!hold.taken()) return false;
  reloadCatalogue();
  bool written = true;
  for (const SubjectNameText& subject : subjectsOf(flags))
    written = giveSubjectFlagsBack(flags, subject) && written;
  return written;
}
