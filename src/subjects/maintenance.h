#pragma once
// Adding, deleting and changing subjects, with the shared description-and-name dialog.

#include <cstdint>
#include <string_view>

#include "storage/subject_names.h"

// The answer of the description-and-name dialog: empty where the user gave nothing, and whether
// it was left with ESC.
struct SubjectNameAnswer {
  SubjectDescriptionText newSubjectDescription;  // in the text code of `alphabet`
  SubjectNameText newSubjectName;
  bool editEscaped = false;
  platform::AlphabetId alphabet = platform::latinAlphabet;
};

// Asks for a description, proposes a free name from it and lets the user accept or edit it. The
// name search passes over `setAsideSubject`: noSubject while adding, the subject being changed
// while changing. While adding, Ctrl-A in the description field chooses the new subject's
// alphabet; a changed description is in its subject's alphabet.
SubjectNameAnswer enterSubjectName(std::int16_t setAsideSubject);

// The two lines of the window that refuses a subject past the 200th.
inline constexpr std::string_view maximumSubjectsText[] = {
    " You reached the maximum number of subjects. ", " You can not add new subjects. "};

void addSubject();
void deleteSubject();
void changeSubject();
