/*
 * Adds words to a subject and deletes them, entry after entry in one field, until an empty entry
 * or a full subject ends the loop. One WordEditorState passes through all the steps and carries
 * the mode, the list position and the flags that end the loop or ask for a save. Saving happens
 * once, after the loop, and only when a word changed something. Only subject 0 has its words
 * loaded here, through the picker; addSubject loads those of an existing subject before it calls.
 */
#include "subjects/word_editor.h"

#include <string>

#include "platform/screen/text_screen.h"
#include "screen/field_editor.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/subject_text.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/data_lock.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/loaded_words.h"
#include "storage/storage_state.h"
#include "storage/subject_save.h"
#include "storage/word_file.h"
#include "subjects/maintenance.h"
#include "subjects/picker.h"
#include "subjects/subject_screen.h"
#include "subjects/word_list_edit.h"

namespace {

constexpr std::string_view wordMask = "@AAAAAAAAAAAAAAAAAAAA";

// Both texts are six characters long, so that either one covers the other completely when the mode
// changes.
std::string_view modeText(const WordEditorState& editor) {
  return editor.mode == WordEditMode::addWords ? "Add   " : "Delete";
}

void writeStatus(const WordEditorState& editor) {
  // The two blanks wipe the digit left over when the count drops from 100 to 99.
  platform::writeAt(24, 6,
                    std::to_string(storageState.SubjectCatalogue[editor.subject].wordCount) + "  ");
  platform::writeAt(46, 6, modeText(editor));
}

void drawEditorScreen(WordEditorState& editor) {
  openWindow({2, 2, settings.screenWidth - 1, 24, 2, " ADD OR DELETE WORDS ", " "});
  platform::setRegion(1, 1, 80, 25);
  drawFrame(3, 7, settings.screenWidth - 2, 23, 1, " ",
            "Enter a word :                                            ");
  platform::setRegion(1, 1, 80, 25);
  const Subject& subject = storageState.SubjectCatalogue[editor.subject];
  writeSubjectTextAt(5, 5, " Description     : " + subject.description, subject.alphabet);
  // writeStatus relies on these label lengths: 19 characters from column 5 put the count at column
  // 24, and 9 from column 37 put the mode at column 46.
  platform::writeAt(5, 6, " Number of words : " + std::to_string(subject.wordCount) + "  ");
  platform::writeAt(37, 6, std::string(" Mode  : ").append(modeText(editor)));
  editor.listPosition = 0;
  drawWordList(editor.subject, editor.listPosition);
}

void showMaximumWords(WordEditorState& editor) {
  openWindow({15, 9, settings.screenWidth - 15, 21, 2, " MAXIMUM NUMBER OF WORDS REACHED ",
              " Hit any key to return."});
  useMarkedForeground();
  platform::writeAt(2, 2, " You reached the maximum number of words in");
  platform::writeAt(2, 4, " a subject. You can not add more words.");
  useTextForeground();
  waitKey();
  closeWindow();
  // Ends the loop in readEntries and keeps handleEntry from redrawing; words added earlier are
  // still saved by editWords.
  editor.ended = true;
  editor.stopDrawing = true;
}

// Takes a leading sign off the entry and switches the mode by it.
void takeSign(WordEditorState& editor, EditText& entry) {
  if (entry.empty()) return;
  if (entry[0] == '-')
    editor.mode = WordEditMode::deleteWords;
  else if (entry[0] == '+')
    editor.mode = WordEditMode::addWords;
  else
    return;
  // The mode outlasts the entry: after "-CAT", a plain "DOG" is deleted too.
  entry.erase_front();
}

void replaceIjByY(EditText& entry) {
  std::string text = entry.str();
  // Each pass shortens the text by one, so the loop ends: "IJIJ" becomes "YIJ", then "YY".
  for (auto at = text.find("IJ"); at != std::string::npos; at = text.find("IJ")) {
    text.replace(at, 2, "Y");
  }
  entry = text;
}

void applyWord(WordEditorState& editor, const WordText& word) {
  if (editor.mode == WordEditMode::addWords) {
    if (storageState.SubjectCatalogue[editor.subject].wordCount >= maxWordCount) {
      showMaximumWords(editor);
      return;
    }
    const WordChange change = insertLoadedWord(editor.subject, word);
    editor.listPosition = change.listPosition;
    // Once true it stays true, so a later word that changes nothing cannot cancel the save.
    editor.changed = editor.changed || change.changed;
  } else if (deleteLoadedWord(editor.subject, word)) {
    editor.changed = true;
  }
}

platform::AlphabetId subjectAlphabet(const WordEditorState& editor) {
  return storageState.SubjectCatalogue[editor.subject].alphabet;
}

void handleEntry(WordEditorState& editor, EditText entry) {
  takeSign(editor, entry);
  pollTypeAhead();
  // The cast keeps letters above 127 from turning negative where char is signed.
  if (!entry.empty() &&
      platform::isCapitalByte(subjectAlphabet(editor), static_cast<unsigned char>(entry[0]))) {
    // Done before the length is tested, so that "IJ" counts as the single letter Y and jumps
    // through the list instead of being added or deleted.
    replaceIjByY(entry);
    if (entry.size() == 1) {
      editor.listPosition = jumpPosition(editor.subject, entry[0]);
      entry.clear();
    }
  } else {
    beep(settings.beepOn);
    entry.clear();
  }
  if (!entry.empty()) applyWord(editor, WordText(entry));
  if (editor.stopDrawing) return;
  drawWordList(editor.subject, editor.listPosition);
  writeStatus(editor);
}

void readEntries(WordEditorState& editor, DialogFields& fields) {
  while (!editor.ended) {
    const EditResult entry = fields.edit(28, 22, wordMask, "", true, 0, subjectAlphabet(editor));
    // Esc only starts the field afresh; leaving takes an empty entry.
    if (entry.editEscaped) continue;
    if (entry.editValue.empty()) break;
    handleEntry(editor, entry.editValue);
  }
}

void saveChanges(const WordEditorState& editor) {
  useMarkedForeground();
  platform::writeText(" Just a moment, please ");
  useTextForeground();
  saveSubjectWords(editor.subject, showDataLossWarning);
}

}  // namespace

void editWords(WordEditMode startMode, std::int16_t subject) {
  if (subject == 0) {
    subject = pickSubject();
    // The picker was left, its load was skipped or there are no subjects; nothing has been drawn
    // yet.
    if (subject <= 0) return;
  }
  WordEditorState editor{subject, startMode};
  // Keys typed while the list is drawn are the next entries.
  DialogFields fields(KeyLogEmptying::onceAtStart);
  drawEditorScreen(editor);
  readEntries(editor, fields);
  if (editor.changed) saveChanges(editor);
  closeWindow();
}
