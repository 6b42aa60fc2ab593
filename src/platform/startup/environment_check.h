#pragma once
// The environment variables that take only certain values, checked once at start-up so that a
// mistyped value is reported instead of quietly ignored. An empty value counts as unset.

#include <optional>
#include <string>

#include "platform/text/alphabets.h"

namespace platform {

// The first such variable whose value is outside what it takes, as a message that names it and
// the values it takes; empty when all are fine.
std::optional<std::string> environmentFault();

// Where the terminal cannot show the letters of the alphabet, each in one cell (its locale lacks
// them, or shows them two columns wide as some East Asian locales do): the message that says so
// and what to do. None where it can, and never for latin.
std::optional<std::string> lettersFault(AlphabetId alphabet);

}  // namespace platform
