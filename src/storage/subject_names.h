#pragma once
// The name search that keeps subject names unique and the catalogue in name order.

#include <cstdint>
#include <string_view>

#include "storage/catalogue.h"

using SubjectDescriptionText = FixedString<30>;

inline constexpr std::int16_t noSubject = 0;

struct NameSearch {
  // A taken name: the subject that holds it; a free name: where a subject of that name belongs.
  std::int16_t position = 1;
  bool taken = false;
};

// The search passes over the subject `setAside` (noSubject for none).
NameSearch findSubjectName(std::string_view name, std::int16_t setAside);
// The name, or when a subject of another description or alphabet holds it, the first free
// numbered name made from it (the name cut to six characters, then 01 to 99).
SubjectNameText nameForDescription(const SubjectNameText& name,
                                   const SubjectDescriptionText& description, std::int16_t setAside,
                                   platform::AlphabetId alphabet = platform::latinAlphabet);
