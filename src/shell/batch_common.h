#pragma once
// What the runs without a terminal share: start-up as far as the title window, with the answers
// to a failed data file given on standard error, and the way they speak to the user.

#include <string>
#include <string_view>

// Start-up up to the title window, with the drive and path taken as the dialog would offer them.
// A data file that fails from now on is named on standard error and skipped, as Esc would.
void startWithoutTerminal();

// One line on standard error, "mazelograf: " first.
void complain(const std::string& text);
// Texts of the data files are code page 437; the terminal and the logs read UTF-8.
std::string shown(std::string_view cp437);
// "1 word", "2 words": the count and the thing, in the plural unless there is one.
std::string counted(int count, std::string_view thing);
// The DOS name and, where it resolves, the host file it stands for.
std::string describeFile(std::string_view fileName);
// What went to standard output arrived: a full disk or a closed pipe fails the run too.
bool standardOutputWritten();
// The position of the subject named (letters in any case) or numbered `subject`, which comes in
// UTF-8; 0 when there is none.
int findSubject(std::string_view subject);
// findSubject, with a message on standard error when there is no such subject.
int findSubjectOrSay(std::string_view subject);
// The data directory holds no catalogue yet (not one that cannot be read): it starts empty, as
// after Esc at start-up in the menus.
bool noCatalogueYet();
// The warning that a skipped save lost data, on standard error.
void reportDataLoss();
