#pragma once
// Adding, deleting and changing subjects, with the shared description-and-name dialog and the
// name search that keeps subject names unique and the catalogue in name order.

#include <cstdint>
#include <string_view>

#include "platform/text/fixed_string.h"

using SubjectNameText = FixedString<8>;
using SubjectDescriptionText = FixedString<30>;

inline constexpr std::int16_t noSubject = 0;

// The answer of the description-and-name dialog: empty where the user gave nothing, and whether
// it was left with ESC.
struct SubjectNameAnswer {
  SubjectDescriptionText newSubjectDescription;
  SubjectNameText newSubjectName;
  bool editEscaped = false;
};

struct NameSearch {
  // A taken name: the subject that holds it; a free name: where a subject of that name belongs.
  std::int16_t position = 1;
  bool taken = false;
};

NameSearch findSubjectName(std::string_view name, std::int16_t setAside);
// The name, or when a subject of another description holds it, the first free numbered name
// made from it (the name cut to six characters, then 01 to 99).
SubjectNameText nameForDescription(const SubjectNameText& name,
                                   const SubjectDescriptionText& description,
                                   std::int16_t setAside);
// Asks for a description, proposes a free name from it and lets the user accept or edit it. The
// name search passes over `setAsideSubject`: noSubject while adding, the subject being changed
// while changing.
SubjectNameAnswer enterSubjectName(std::int16_t setAsideSubject);

// The two lines of the window that refuses a subject past the 200th.
inline constexpr std::string_view maximumSubjectsText[] = {
    " You reached the maximum number of subjects. ", " You can not add new subjects. "};

// Puts a subject without words where its name belongs in the catalogue (in memory), as the
// loaded subject with an empty WordList whose file is still to be written; returns its place.
std::int16_t insertNewSubject(const SubjectNameText& name,
                              const SubjectDescriptionText& description);

void addSubject();
void deleteSubject();
void changeSubject();
