#pragma once
// The settings file SETUP.QZ: the working settings in 25 lines.

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "settings/settings.h"
#include "storage/disk_error.h"

// Reads the settings file of subjectDrive + subjectPath without any dialog and returns the
// condition: none when it was read. A missing or damaged file changes nothing; a value out of its
// range takes its standard value. Drive and path are replaced by those of the file.
platform::IoCondition loadSetup();
// Replaces the settings file with the working settings.
FileOutcome saveSetup();

// Reads the lines of a settings file into `target` and `colours`; false when they do not form a
// settings file (both possibly half-changed then).
bool readSetupLines(const std::vector<std::string>& lines, Settings& target,
                    std::array<std::int16_t, colourTableSize + 1>& colours);
// The 25 lines of the settings file for the working settings and colourTable.
std::vector<std::string> setupLines();
