#pragma once
// The masked one-line field editor: one mask character per position decides what may be typed
// there; editing appends at the end and deletes from the end; ENTER accepts, ESC abandons. A pure
// step gives each key's effect on the text; a thin loop feeds it keys and draws the field.

#include <cstdint>

#include "platform/text/alphabets.h"
#include "platform/text/fixed_string.h"

using ControlString = FixedString<79>;
using EditText = FixedString<79>;

// What an edit gives back. After ESC the text is the one passed in, cut to the field, and the
// number is the one passed in.
struct EditResult {
  EditText editValue;
  std::int16_t editNumber = 0;
  bool editEscaped = false;
  // The dialog's own key ended the edit; the text is as typed so far.
  bool endedByKey = false;
};

// A character code, wide enough for any Unicode code point.
using KeyCode = char32_t;

// What one key does to the text of a field.
enum class KeyEffect {
  typed,    // the character was added at the end
  deleted,  // the last character was deleted
  cleared,  // Ctrl-X emptied the field
  entered,  // ENTER accepts the text
  escaped,  // ESC abandons the edit
  beeped,   // the key was refused; the text is as it was
  dropped,  // a latin field does not hear the key: no bell, the text is as it was
  badMask,  // the mask holds a character outside the classes: a fault of the program
};

struct FieldStep {
  EditText text;
  KeyEffect effect = KeyEffect::beeped;
};

// The one key's effect on the text of a field of the mask, with letters upcased first when
// `upcase` is set. Characters from space to "z" and the letters of the field's alphabet are
// typed, each against its own position's class, as bytes of the alphabet's text code; the
// classes of letters ("a", "A", "$", "&") take the alphabet's letters. Backspace and DEL delete,
// Ctrl-X clears, ENTER and ESC end; every other key beeps, a letter of another alphabet too,
// except in a latin field: there a letter that code page 437 lacks is dropped, as the keyboard
// dropped it before subjects had other alphabets.
FieldStep stepField(const ControlString& mask, bool upcase, const EditText& text, KeyCode key,
                    platform::AlphabetId alphabet = platform::latinAlphabet);

// When a dialog empties the key log, so that the keys typed before it opened (the menu's own
// key, the keys that earlier windows did not use) do not land in its fields.
enum class KeyLogEmptying {
  beforeEachField,  // the usual choice
  onceAtStart,      // keys typed while the dialog runs stay for its later fields
  beforeEachPair,   // fields come in pairs; each pair starts afresh
};

// The fields of one dialog. It is made where the dialog starts its editing, which empties the key
// log, and every field of the dialog is edited through it.
class DialogFields {
 public:
  explicit DialogFields(KeyLogEmptying emptying = KeyLogEmptying::beforeEachField);

  // Edits `editValue` in a field at (column, row) of the active region, as long as `editMask`.
  // Keys come from the key log first, oldest first. On ENTER the result holds the edited text
  // and its decimal value (0 when it is not a whole number). The text is in the text code of
  // `alphabet`, typed and shown in its letters. `endKey`, unless 0, is a key the dialog handles
  // itself: it ends the edit as ENTER does, with endedByKey set.
  EditResult edit(int column, int row, const ControlString& editMask, EditText editValue,
                  bool editUpcase, std::int16_t editNumber,
                  platform::AlphabetId alphabet = platform::latinAlphabet, KeyCode endKey = 0);

 private:
  KeyLogEmptying emptying_;
  int fieldsEdited_ = 0;
};
