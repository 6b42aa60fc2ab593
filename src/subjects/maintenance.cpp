#include "subjects/maintenance.h"

#include "platform/files/data_files.h"
#include "platform/screen/text_screen.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/screen_state.h"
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

// Deletes the word file until it is gone or the user skips the disk error; a file that is not
// there counts as gone. True when it is gone.
bool deleteWordFile(const SubjectNameText& name) {
  for (;;) {
    ioError = platform::installedFiles().deleteFile(wordFileName(name));
    if (ioError == platform::IoCondition::fileNotFound) ioError = platform::IoCondition::none;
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
  openWindow(
      {8, 11, right, 17, 1, "SUBJECT : " + SubjectCatalogue[chosenSubject].description, " "});
  platform::writeAt(2, 2, question);
  return answeredYes();
}

SubjectNameAnswer askNewNameAndDescription(std::int16_t setAside) {
  screenState.keyLog.clear();
  return enterSubjectName(setAside);
}

bool newNameGiven(const SubjectNameAnswer& answer) {
  return !answer.newSubjectDescription.empty() && !answer.newSubjectName.empty() &&
         !answer.editEscaped;
}

// Takes the subject out of the catalogue and puts it in again where its (new) name belongs, as
// the loaded and chosen subject; the WordList keeps its words.
void moveInCatalogue(std::int16_t subject, const Subject& moved) {
  removeFromCatalogue(subject);
  const std::int16_t position = findSubjectName(moved.name, noSubject).position;
  insertIntoCatalogue(position, moved);
  loadedSubject = position;
  chosenSubject = position;
}

// The words stay on disk under the old or the new name at every moment, whatever fails or is
// skipped: they are written under the new name, then the catalogue follows, and the old file
// goes only once the catalogue names the new one. When both names lead to the same file (the
// same name, or only its case changed), the file is replaced in place and nothing is deleted.
void renameChosenSubject(const SubjectNameAnswer& answer) {
  const Subject old = SubjectCatalogue[chosenSubject];
  const bool sameFile = platform::installedFiles().leadToSameFile(
      wordFileName(old.name), wordFileName(answer.newSubjectName));
  moveInCatalogue(chosenSubject,
                  Subject{answer.newSubjectName, answer.newSubjectDescription, old.wordCount});
  saveWordFile(chosenSubject);
  if (fileSkipped && !sameFile) {
    moveInCatalogue(chosenSubject, old);  // without its words the new name would list nothing
    return;
  }
  saveCatalogue();
  if (!fileSkipped && !sameFile) deleteWordFile(old.name);
}

void showMaximumSubjects() {
  openWindow(
      {22, 5, 72, 17, 1, "MAXIMUM NUMBER OF SUBJECTS REACHED", " Hit any key to continue. "});
  useMarkedForeground();
  platform::writeAt(2, 2, " You reached the maximum number of subjects. ");
  platform::writeAt(2, 4, " You can not add new subjects. ");
  useTextForeground();
  waitKey();
  closeWindow();
}

}  // namespace

void addSubject() {
  const SubjectNameAnswer answer = askNewNameAndDescription(noSubject);
  if (!newNameGiven(answer)) return;
  const NameSearch search = findSubjectName(answer.newSubjectName, noSubject);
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
  insertIntoCatalogue(search.position,
                      Subject{answer.newSubjectName, answer.newSubjectDescription, 0});
  clearWordList();
  loadedSubject = search.position;
  chosenSubject = search.position;
  editWords(WordEditMode::addWords, search.position);
}

// The catalogue goes first and the word file after it, and only once the catalogue without the
// subject is on disk: a word file left over is harmless, a listed subject without one is not. The
// words are not loaded, so that a subject whose word file is missing can be deleted too.
void deleteSubject() {
  selectSubject(chosenSubject);
  if (chosenSubject <= 0) return;
  if (askAboutChosenSubject(58, "  DELETE this subject (Y/N) ?")) {
    useMarkedForeground();
    platform::writeText(" Ok.");
    useTextForeground();
    const SubjectNameText name = SubjectCatalogue[chosenSubject].name;
    removeFromCatalogue(chosenSubject);
    saveCatalogue();
    if (!fileSkipped) deleteWordFile(name);
  }
  closeWindow();
}

void changeSubject() {
  pickSubject(chosenSubject);
  if (chosenSubject <= 0) return;
  if (askAboutChosenSubject(61, "CHANGE this subject name or description (Y/N) ?")) {
    const SubjectNameAnswer answer = askNewNameAndDescription(chosenSubject);
    if (newNameGiven(answer) && !findSubjectName(answer.newSubjectName, chosenSubject).taken) {
      renameChosenSubject(answer);
    }
  }
  closeWindow();
}
