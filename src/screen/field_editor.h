#pragma once
// The masked one-line field editor: one mask character per position decides what may be typed
// there; editing appends at the end and deletes from the end; ENTER accepts, ESC abandons.

#include <cstdint>

#include "platform/text/fixed_string.h"

using ControlString = FixedString<79>;
using EditText = FixedString<79>;

// The shared argument variables that callers pass to editField.
extern ControlString editMask;
extern EditText editValue;
extern bool editUpcase;
extern std::int16_t editNumber;
// True when the last edit ended with ESC, false when it ended with ENTER.
extern bool editEscaped;

// Edits `text` in a field at (column, row) of the active region, as long as `mask`. Keys come
// from keyLog first, oldest first. On ENTER `text` takes the edited text and `number` its decimal
// value (0 when it is not a whole number); on ESC both keep their values, except that a text
// longer than the field is cut at once either way.
void editField(int column, int row, const ControlString& mask, EditText& text, bool upcase,
               std::int16_t& number);
