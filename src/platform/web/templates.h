#pragma once
// The files of the web page, built into the program from this folder: the page, the list of
// puzzles at the top of a page of several, one puzzle's section, the style sheet and the script.
// In the HTML files "{{name}}" marks where a value goes. The script's SHA-256 (hexadecimal) lets
// the page's security policy allow that script alone.

#include <string_view>

namespace platform::web_templates {

extern const std::string_view page;
extern const std::string_view contents;
extern const std::string_view puzzle;
extern const std::string_view style;
extern const std::string_view script;
extern const std::string_view scriptSha256;

}  // namespace platform::web_templates
