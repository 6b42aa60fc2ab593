/*
 * Searches the catalogue for a subject name and proposes a numbered one when another subject holds
 * it. The entry setAside never counts as a holder, so a subject does not clash with its own name.
 */
#include "storage/subject_names.h"

#include <string>

#include "storage/storage_state.h"

namespace {

constexpr int lastNumberedName = 99;

std::string numberedName(std::string_view proposal, int number) {
  // Six characters and two digits make every proposal eight long: "ART" with 3 gives "ART$$$03".
  std::string name(proposal.substr(0, 6));
  name.resize(6, '$');
  if (number < 10) name += '0';
  return name + std::to_string(number);
}

}  // namespace

SubjectNameText nameForDescription(const SubjectNameText& name,
                                   const SubjectDescriptionText& description, std::int16_t setAside,
                                   platform::AlphabetId alphabet) {
  const NameSearch search = findSubjectName(name, setAside);
  const Subject& holder = storageState.SubjectCatalogue[search.position];
  // A holder with the same description and alphabet is taken as the same subject, so the name
  // stays although it is in use.
  if (!search.taken || (holder.description == description && holder.alphabet == alphabet)) {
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
    // Without a match, position ends just behind the last smaller name, the place that keeps the
    // order: B among A, C gives 2. A match fixes position to the holder.
    if (held < wanted && !search.taken) search.position = static_cast<std::int16_t>(i + 1);
    if (held == wanted && i != setAside) {
      search.taken = true;
      search.position = static_cast<std::int16_t>(i);
    }
  }
  return search;
}
