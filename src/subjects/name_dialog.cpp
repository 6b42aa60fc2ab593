#include <string>

#include "platform/screen/text_screen.h"
#include "screen/field_editor.h"
#include "screen/windows.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "storage/subject_names.h"
#include "subjects/alphabet_choice.h"
#include "subjects/maintenance.h"
#include "subjects/subject_screen.h"

namespace {

constexpr std::string_view descriptionMask = "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
constexpr std::string_view nameMask = "$&&&&&&&";
constexpr std::string_view notInFileNames = " \\/:.*?";

// The name proposed for a description: its characters that a file name takes, which are plain
// ASCII in every alphabet.
SubjectNameText nameFromDescription(std::string_view description) {
  std::string name;
  for (char c : description) {
    const bool ascii = static_cast<unsigned char>(c) < 128;
    if (ascii && notInFileNames.find(c) == std::string_view::npos) name += c;
  }
  return SubjectNameText(name);
}

// The description field, in the alphabet of the subject being changed, or of the one being added:
// latin unless the choice that the field's own key opens takes another. After a choice the field
// is edited afresh with its text in the new alphabet.
EditResult editDescription(DialogFields& fields, std::int16_t setAsideSubject,
                           platform::AlphabetId& alphabet) {
  const bool adding = setAsideSubject == noSubject;
  if (!adding) alphabet = storageState.SubjectCatalogue[setAsideSubject].alphabet;
  const KeyCode choiceKey = adding ? alphabetChoiceKey : 0;
  EditResult edited = fields.edit(26, 2, descriptionMask, "", true, 0, alphabet, choiceKey);
  while (edited.endedByKey) {
    const platform::AlphabetId chosen = chooseAlphabet(alphabet);
    const EditText text = textInAlphabet(edited.editValue, alphabet, chosen);
    alphabet = chosen;
    DialogFields again;
    edited = again.edit(26, 2, descriptionMask, text, true, 0, alphabet, choiceKey);
  }
  return edited;
}

}  // namespace

SubjectNameAnswer enterSubjectName(std::int16_t setAsideSubject) {
  SubjectNameAnswer answer;
  DialogFields fields(KeyLogEmptying::beforeEachPair);
  openWindow({4, 5, 70, 13, 1, "ENTER SUBJECT NAME", " "});
  platform::writeAt(2, 2, "Description subject  : ");
  platform::writeAt(2, 4, "Filename subject     : ");
  const EditResult description = editDescription(fields, setAsideSubject, answer.alphabet);
  answer.editEscaped = description.editEscaped;
  if (!answer.editEscaped) {
    answer.newSubjectDescription = description.editValue;
    const SubjectNameText proposal =
        nameForDescription(nameFromDescription(answer.newSubjectDescription),
                           answer.newSubjectDescription, setAsideSubject, answer.alphabet);
    const EditResult name = fields.edit(26, 4, nameMask, proposal, true, 0);
    answer.newSubjectName = name.editValue;
    answer.editEscaped = name.editEscaped;
  }
  closeWindow();
  return answer;
}
