#pragma once
// The dialog in which the user confirms or changes the drive and directory of the data files.

// Lets the user edit subjectDrive and subjectPath; ESC in a field takes the standard value, and
// the path always ends with "\" afterwards. Reads and writes no file.
void askDriveAndPath();
// Makes subjectPath end with "\", as every path the user confirmed does.
void endPathWithBackslash();
