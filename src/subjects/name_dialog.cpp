/*
 * Runs the dialog that turns a typed description into a proposed subject name, and holds the name
 * search behind it. The description is stripped to a name, the search tests it against the
 * catalogue in memory, and a name held by a different subject gets a number before the user may
 * edit it.
 */
#include <string>

#include "platform/screen/text_screen.h"
#include "screen/field_editor.h"
#include "screen/windows.h"
#include "storage/catalogue.h"
#include "storage/storage_state.h"
#include "subjects/maintenance.h"
#include "subjects/subject_screen.h"

namespace {

constexpr std::string_view descriptionMask = "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
constexpr std::string_view nameMask = "$&&&&&&&";
constexpr std::string_view notInFileNames = " \\/:.*?";
constexpr int lastNumberedName = 99;

// Case is kept: "My trip 1" gives "Mytrip1".
SubjectNameText nameFromDescription(std::string_view description) {
  std::string name;
  for (char c : description) {
    if (notInFileNames.find(c) == std::string_view::npos) name += c;
  }
  return SubjectNameText(name);
}

// Short names are padded with $ so that the number starts at the seventh character: "CAT" with 7
// gives "CAT$$$07", "ANIMALS" with 12 gives "ANIMAL12".
std::string numberedName(std::string_view proposal, int number) {
  std::string name(proposal.substr(0, 6));
  name.resize(6, '$');
  if (number < 10) name += '0';
  return name + std::to_string(number);
}

}  // namespace

SubjectNameText nameForDescription(const SubjectNameText& name,
                                   const SubjectDescriptionText& description,
                                   std::int16_t setAside) {
  const NameSearch search = findSubjectName(name, setAside);
  // An equal description means the same subject, so its taken name is returned; addSubject then
  // opens that subject for more words.
  if (!search.taken || storageState.SubjectCatalogue[search.position].description == description) {
    return name;
  }
  SubjectNameText proposal = name;
  for (int k = 1; k <= lastNumberedName; ++k) {
    proposal = numberedName(name, k);
    if (!findSubjectName(proposal, setAside).taken) break;
  }
  return proposal;
}

NameSearch findSubjectName(std::string_view name, std::int16_t setAside) {
  const SubjectNameText wanted = name;
  NameSearch search;
  for (int i = 1; i <= storageState.subjectCount; ++i) {
    const SubjectNameText& held = storageState.SubjectCatalogue[i].name;
    // The place moves past each smaller name, which relies on name order: BEE among ANT, CAT, DOG
    // gets 2.
    if (held < wanted && !search.taken) search.position = static_cast<std::int16_t>(i + 1);
    if (held == wanted && i != setAside) {
      search.taken = true;
      search.position = static_cast<std::int16_t>(i);
    }
  }
  return search;
}

SubjectNameAnswer enterSubjectName(std::int16_t setAsideSubject) {
  SubjectNameAnswer answer;
  openWindow({4, 5, 70, 13, 1, "ENTER SUBJECT NAME", " "});
  platform::writeAt(2, 2, "Description subject  : ");
  platform::writeAt(2, 4, "Filename subject     : ");
  const EditResult description = editField(26, 2, descriptionMask, "", true, 0);
  answer.editEscaped = description.editEscaped;
  // ESC here skips the name field and leaves both texts empty.
  if (!answer.editEscaped) {
    answer.newSubjectDescription = description.editValue;
    const SubjectNameText proposal =
        nameForDescription(nameFromDescription(answer.newSubjectDescription),
                           answer.newSubjectDescription, setAsideSubject);
    const EditResult name = editField(26, 4, nameMask, proposal, true, 0);
    answer.newSubjectName = name.editValue;
    answer.editEscaped = name.editEscaped;
  }
  closeWindow();
  return answer;
}
