#include <string>

#include "platform/screen/text_screen.h"
#include "screen/field_editor.h"
#include "screen/windows.h"
#include "storage/catalogue.h"
#include "storage/subject_names.h"
#include "subjects/maintenance.h"
#include "subjects/subject_screen.h"

namespace {

constexpr std::string_view descriptionMask = "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
constexpr std::string_view nameMask = "$&&&&&&&";
constexpr std::string_view notInFileNames = " \\/:.*?";

SubjectNameText nameFromDescription(std::string_view description) {
  std::string name;
  for (char c : description) {
    if (notInFileNames.find(c) == std::string_view::npos) name += c;
  }
  return SubjectNameText(name);
}

}  // namespace

SubjectNameAnswer enterSubjectName(std::int16_t setAsideSubject) {
  SubjectNameAnswer answer;
  DialogFields fields(KeyLogEmptying::beforeEachPair);
  openWindow({4, 5, 70, 13, 1, "ENTER SUBJECT NAME", " "});
  platform::writeAt(2, 2, "Description subject  : ");
  platform::writeAt(2, 4, "Filename subject     : ");
  const EditResult description = fields.edit(26, 2, descriptionMask, "", true, 0);
  answer.editEscaped = description.editEscaped;
  if (!answer.editEscaped) {
    answer.newSubjectDescription = description.editValue;
    const SubjectNameText proposal =
        nameForDescription(nameFromDescription(answer.newSubjectDescription),
                           answer.newSubjectDescription, setAsideSubject);
    const EditResult name = fields.edit(26, 4, nameMask, proposal, true, 0);
    answer.newSubjectName = name.editValue;
    answer.editEscaped = name.editEscaped;
  }
  closeWindow();
  return answer;
}
