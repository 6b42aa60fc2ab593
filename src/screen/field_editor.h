#pragma once
// The masked one-line field editor: one mask character per position decides what may be typed
// there; editing appends at the end and deletes from the end; ENTER accepts, ESC abandons.

#include <cstdint>

#include "platform/text/fixed_string.h"

using ControlString = FixedString<79>;
using EditText = FixedString<79>;

// What an edit gives back. After ESC the text is the one passed in, cut to the field, and the
// number is the one passed in.
struct EditResult {
  EditText editValue;
  std::int16_t editNumber = 0;
  bool editEscaped = false;
};

// Edits `editValue` in a field at (column, row) of the active region, as long as `editMask`. Keys
// come from the key log first, oldest first. On ENTER the result holds the edited text and its
// decimal value (0 when it is not a whole number).
EditResult editField(int column, int row, const ControlString& editMask, EditText editValue,
                     bool editUpcase, std::int16_t editNumber);
