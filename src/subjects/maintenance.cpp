#include "subjects/maintenance.h"

#include "platform/files.h"
#include "platform/text_screen.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/windows.h"
#include "settings/settings.h"
#include "storage/catalogue.h"
#include "storage/disk_error.h"
#include "storage/file_operation.h"
#include "storage/word_file.h"
#include "subjects/picker.h"
#include "subjects/subject_screen.h"
#include "subjects/word_editor.h"

namespace {

DataFileName wordFileName(const SubjectNameText& name) { return dataFileName(name + ".RBK"); }

// Deletes the word file until it is gone or the user skips the disk error; true when it is gone.
bool deleteWordFile(const SubjectNameText& name) {
  for (;;) {
    ioError = platform::deleteFile(wordFileName(name));
    if (ioError == platform::IoCondition::none) return true;
    showDiskError();
    if (fileSkipped) return false;
  }
}

void removeFromCatalogue(std::int16_t subject) {
  for (int i = subject; i < subjectCount; ++i) SubjectCatalogue[i] = SubjectCatalogue[i + 1];
  SubjectCatalogue[subjectCount] = Subject{};
  --subjectCount;
  loadedSubject = 0;
}

void insertIntoCatalogue(std::int16_t position, const Subject& subject) {
  for (int i = subjectCount; i >= position; --i) SubjectCatalogue[i + 1] = SubjectCatalogue[i];
  SubjectCatalogue[position] = subject;
  ++subjectCount;
}

// Waits for Y or N, small or capital, straight from the keyboard; every other key beeps.
bool answeredYes() {
  for (;;) {
    char key = readKeyDirect();
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 32);
    if (key == 'Y') return true;
    if (key == 'N') return false;
    beep(settings.beepOn);
  }
}

bool askAboutChosenSubject(int right, std::string_view question) {
  requestWindow(8, 11, right, 17, 1, "SUBJECT : " + SubjectCatalogue[chosenSubject].description,
                " ");
  platform::writeAt(2, 2, question);
  return answeredYes();
}

void askNewNameAndDescription(std::int16_t setAside) {
  newSubjectName.clear();
  newSubjectDescription.clear();
  editEscaped = false;
  keyLog.clear();
  setAsideSubject = setAside;
  enterSubjectName();
}

bool newNameGiven() {
  return !newSubjectDescription.empty() && !newSubjectName.empty() && !editEscaped;
}

void showMaximumSubjects() {
  requestWindow(22, 5, 72, 17, 1, "MAXIMUM NUMBER OF SUBJECTS REACHED",
                " Hit any key to continue. ");
  useMarkedForeground();
  platform::writeAt(2, 2, " You reached the maximum number of subjects. ");
  platform::writeAt(2, 4, " You can not add new subjects. ");
  useTextForeground();
  waitKey();
  closeWindow();
}

}  // namespace

void addSubject() {
  askNewNameAndDescription(noSubject);
  if (!newNameGiven()) return;
  const NameSearch search = findSubjectName(newSubjectName, noSubject);
  if (search.taken) {
    chosenSubject = search.position;
    loadWordFile(search.position);
    if (!fileSkipped) editWords(WordEditMode::addWords, search.position);
    return;
  }
  if (subjectCount >= maxSubjectCount) {
    showMaximumSubjects();
    return;
  }
  insertIntoCatalogue(search.position, Subject{newSubjectName, newSubjectDescription, 0});
  clearWordList();
  loadedSubject = search.position;
  chosenSubject = search.position;
  editWords(WordEditMode::addWords, search.position);
}

void deleteSubject() {
  pickSubject(chosenSubject);
  if (chosenSubject <= 0) return;
  if (askAboutChosenSubject(58, "  DELETE this subject (Y/N) ?")) {
    useMarkedForeground();
    platform::writeText(" Ok.");
    useTextForeground();
    if (deleteWordFile(SubjectCatalogue[chosenSubject].name)) {
      removeFromCatalogue(chosenSubject);
      saveCatalogue();
    }
  }
  closeWindow();
}

// The words are written under the new name before the old file goes, so that a save the user
// skips never leaves the subject without any word file.
void changeSubject() {
  pickSubject(chosenSubject);
  if (chosenSubject <= 0) return;
  if (askAboutChosenSubject(61, "CHANGE this subject name or description (Y/N) ?")) {
    askNewNameAndDescription(chosenSubject);
    if (newNameGiven() && !findSubjectName(newSubjectName, chosenSubject).taken) {
      const Subject old = SubjectCatalogue[chosenSubject];
      removeFromCatalogue(chosenSubject);
      const NameSearch search = findSubjectName(newSubjectName, noSubject);
      insertIntoCatalogue(search.position,
                          Subject{newSubjectName, newSubjectDescription, old.wordCount});
      loadedSubject = search.position;
      chosenSubject = search.position;
      saveWordFile(search.position);
      const bool wordsWritten = !fileSkipped;
      saveCatalogue();
      if (wordsWritten && old.name != newSubjectName) deleteWordFile(old.name);
    }
  }
  closeWindow();
}
