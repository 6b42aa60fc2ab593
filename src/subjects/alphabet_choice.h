#pragma once
// The alphabet of a new subject, chosen in a window that the add-subject dialog opens only when
// its key is pressed, so that the dialog is the same as ever for a latin subject.

#include "platform/text/alphabets.h"
#include "screen/field_editor.h"

// The key of the add-subject dialog's description field that opens the choice: Ctrl-A.
inline constexpr KeyCode alphabetChoiceKey = 1;

// Lists the alphabets, each after a letter, by code and English name, the one chosen so far
// marked; a letter (small or capital) takes its alphabet, Enter or Esc keeps the one chosen, any
// other key beeps, and so does the letter of an alphabet the terminal cannot show. The active
// region is as before.
platform::AlphabetId chooseAlphabet(platform::AlphabetId chosen);

// A field's text in another alphabet's code: the same characters, or empty when that alphabet
// lacks one of them.
EditText textInAlphabet(const EditText& text, platform::AlphabetId from, platform::AlphabetId to);
