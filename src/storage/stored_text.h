#pragma once
// A subject's texts as its files hold them: a latin subject's bytes as they are (code page 437, as
// always), those of any other alphabet as UTF-8 of its characters.

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/alphabets.h"

std::string storedText(platform::AlphabetId alphabet, std::string_view text);
// The description a file holds; a character that the alphabet's text code lacks, or a byte that
// is no UTF-8, becomes a '?' and sets `damaged`.
std::string descriptionOfStored(platform::AlphabetId alphabet, std::string_view stored,
                                bool& damaged);
// The word a file holds: capitals of the alphabet and blanks, small letters taken as their
// capitals; none when the line holds anything else.
std::optional<std::string> wordOfStored(platform::AlphabetId alphabet, std::string_view stored);
