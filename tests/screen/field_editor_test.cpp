#include "screen/field_editor.h"

#include <string>

#include "platform/keys/key_codes.h"
#include "platform/screen/text_screen.h"
#include "screen/keys.h"
#include "screen/screen_state.h"
#include "settings/settings.h"
#include "support/screen_test.h"

namespace {

class FieldEditorTest : public ScreenTest {
 protected:
  // Edits `start` in a field of `mask` at column 5, row 3 with the scripted keys, as a field of a
  // dialog that keeps the keys logged since it started.
  bool edit(std::string_view mask, std::string_view start, bool upcase = false,
            platform::AlphabetId alphabet = platform::latinAlphabet) {
    maskValue = mask;
    text = start;
    return run([&] {
      const EditResult result = fields.edit(5, 3, maskValue, text, upcase, number, alphabet);
      text = result.editValue;
      number = result.editNumber;
      escaped = result.editEscaped;
    });
  }
  std::string field(int length) const { return fake.textAt(5, 3, length); }

  DialogFields fields{KeyLogEmptying::onceAtStart};
  ControlString maskValue;
  EditText text;
  // An empty text gives 0 on Enter, so -1 shows that the number was left alone.
  std::int16_t number = -1;
  bool escaped = false;
};

struct MaskCase {
  char mask;
  char key;
  bool accepted;
};

TEST_F(FieldEditorTest, EachMaskClassTakesItsKeysAndBeepsAtOthers) {
  const MaskCase cases[] = {
      {'@', ' ', true}, {'@', '!', true},  {'@', 'z', true},  {'@', '{', false}, {'@', '~', false},
      {'%', '0', true}, {'%', '9', true},  {'%', 'a', false}, {'%', ' ', false}, {'%', '/', false},
      {'a', ' ', true}, {'a', 'q', true},  {'a', 'Q', false}, {'a', '1', false}, {'A', ' ', true},
      {'A', 'Q', true}, {'A', 'q', false}, {'A', '1', false}, {'$', ' ', true},  {'$', 'q', true},
      {'$', 'Q', true}, {'$', '1', false}, {'$', '-', false}, {'&', ' ', true},  {'&', 'q', true},
      {'&', 'Q', true}, {'&', '7', true},  {'&', '-', false},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(std::string("mask '") + c.mask + "' key '" + c.key + "'");
    fake.bellCount = 0;
    fake.pushKey(static_cast<std::uint8_t>(c.key));
    fake.pushKey(platform::character::enter);
    ASSERT_TRUE(edit(std::string(1, c.mask), ""));
    EXPECT_EQ(text.str(), c.accepted ? std::string(1, c.key) : "");
    EXPECT_EQ(fake.bellCount, c.accepted ? 0 : 1);
  }
}

TEST_F(FieldEditorTest, UpcaseComesBeforeTheMaskTest) {
  fake.pushKeys("c\r");
  ASSERT_TRUE(edit("A", "", true));
  EXPECT_EQ(text, "C");

  // The 'c' has become 'C' by the time the mask is tested, and a position for small letters
  // refuses that.
  fake.pushKeys("c\r");
  ASSERT_TRUE(edit("a", "", true));
  EXPECT_EQ(text, "");
  EXPECT_EQ(fake.bellCount, 1);

  fake.pushKeys("c\r");
  ASSERT_TRUE(edit("$", "", true));
  EXPECT_EQ(text, "C");
  EXPECT_EQ(fake.textAt(5, 3, 1), "C");
}

TEST_F(FieldEditorTest, TypedAheadKeysComeFirstEachAgainstItsOwnPosition) {
  screenState.keyLog = U"x1";  // "x" is rejected by the digit position, "1" then takes it
  fake.pushKeys("BC\r");
  ASSERT_TRUE(edit("%A", ""));
  EXPECT_EQ(text, "1B");
  EXPECT_EQ(fake.bellCount, 2);  // "x" and the "C" that found the field full
  EXPECT_TRUE(screenState.keyLog.empty());
}

TEST_F(FieldEditorTest, EscLeavesTextAndNumberAlthoughTheFieldShowsTheTyping) {
  fake.pushKeys("xy");
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(edit("@@@@@@", "OLD"));
  EXPECT_TRUE(escaped);
  EXPECT_EQ(text, "OLD");
  EXPECT_EQ(number, -1);
  EXPECT_EQ(field(6), "OLDxy.");
}

TEST_F(FieldEditorTest, EnterGivesTheNumberOfTheText) {
  const struct {
    const char* start;
    const char* typed;
    std::int16_t number;
  } cases[] = {
      {" 12", "", 12}, {"", "12", 12}, {"", "", 0},    {"007", "", 7},
      {"1 2", "", 0},  {"abc", "", 0}, {"-5", "", -5}, {"   ", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("start \"") + c.start + "\" typed \"" + c.typed + "\"");
    fake.pushKeys(c.typed);
    fake.pushKey(platform::character::enter);
    ASSERT_TRUE(edit("@@@", c.start));
    EXPECT_FALSE(escaped);
    EXPECT_EQ(number, c.number);
  }
}

TEST_F(FieldEditorTest, CtrlXEmptiesTheFieldAndEnterAcceptsTheEmptyText) {
  fake.pushKey(platform::character::ctrlX);
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(edit("%%%", "45"));
  EXPECT_EQ(text, "");
  EXPECT_EQ(number, 0);
  EXPECT_EQ(field(3), "...");
}

TEST_F(FieldEditorTest, ATextLongerThanTheFieldIsCutEvenWhenTheEditIsAbandoned) {
  fake.pushKey(platform::character::escape);
  ASSERT_TRUE(edit("@@@@", "ABCDEFG"));
  EXPECT_EQ(text, "ABCD");
  EXPECT_EQ(fake.textAt(5, 3, 7), "ABCD   ");
}

TEST_F(FieldEditorTest, AFullFieldBeepsAtAPrintableKeyAndChangesNothing) {
  fake.pushKeys("Z\r");
  ASSERT_TRUE(edit("@@", "AB"));
  EXPECT_EQ(text, "AB");
  EXPECT_EQ(fake.bellCount, 1);
}

TEST_F(FieldEditorTest, BackspaceAndDelDeleteFromTheEndAndBeepOnAnEmptyField) {
  fake.pushKey(platform::character::backspace);
  fake.pushKey(platform::character::del);
  fake.pushKey(platform::character::backspace);
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(edit("@@@@", "AB"));
  EXPECT_EQ(text, "");
  EXPECT_EQ(fake.bellCount, 1);
}

TEST_F(FieldEditorTest, TheFieldShowsDotsTheTextAndTheMarkerInTheHeadingColours) {
  settings.headingColours = {14, 1};
  settings.textColours = {2, 0};
  EXPECT_FALSE(edit("@@@@@", "AB"));
  EXPECT_EQ(field(6), "AB_.. ");
  EXPECT_EQ(fake.attributeAt(5, 3), 0x1E);
  EXPECT_EQ(fake.attributeAt(9, 3), 0x1E);

  fake.pushKey(platform::character::backspace);
  EXPECT_FALSE(edit("@@@@@", "AB"));
  EXPECT_EQ(field(5), "A_...");

  fake.pushKeys("CDE");
  EXPECT_FALSE(edit("@@@@@", "AB"));
  EXPECT_EQ(field(6), "ABCDE ");  // a full field has no marker

  fake.pushKey(platform::character::backspace);
  EXPECT_FALSE(edit("@@@@@", "ABCDE"));
  EXPECT_EQ(field(5), "ABCD_");

  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(edit("@@@@@", "ABC"));
  EXPECT_EQ(field(5), "ABC..");  // the marker goes when the edit ends
  EXPECT_EQ(attributeWritten(), 0x02);
}

struct InputCursorCase {
  std::string start;
  std::string keys;
  int column;  // of the screen, from 1, as the field starts at column 5
  std::string shownThere;
};

// A terminal that cannot hide its cursor shows it where the next character goes.
TEST_F(FieldEditorTest, TheInputCursorStandsWhereTheNextCharacterGoes) {
  // The column is 5 plus the length of the text, but a full field keeps the cursor on its last
  // position: four characters give 8, not 9.
  const InputCursorCase cases[] = {
      {"", "", 5, "_"},       {"", "ab", 7, "_"},   {"AB", "\b", 6, "_"},
      {"AB", "\x18", 5, "."}, {"ABCD", "", 8, "D"}, {"ABC", "D", 8, "D"},
  };
  for (const InputCursorCase& c : cases) {
    SCOPED_TRACE("\"" + c.start + "\" then \"" + c.keys + "\"");
    fake.pushKeys(c.keys);
    EXPECT_FALSE(edit("@@@@", c.start));
    // Cell positions count from 0, so row 3 is 2.
    EXPECT_EQ(fake.presentedInputCursor, (platform::CellPosition{c.column - 1, 2}));
    // A row takes 80 characters and a line end, so row 3 starts at 2 x 81 = 162 and column 5 is at
    // 166.
    EXPECT_EQ(fake.presentedText().substr(static_cast<std::size_t>(2 * 81 + c.column - 1), 1),
              c.shownThere);
  }
}

TEST_F(FieldEditorTest, NoInputCursorOnceTheEditEnds) {
  for (const char* ending : {"\r", "\x1b"}) {
    SCOPED_TRACE(int{ending[0]});
    fake.pushKeys(std::string("ab") + ending);
    ASSERT_TRUE(edit("@@@@", ""));
    EXPECT_EQ(platform::inputCursor(), std::nullopt);
  }
}

TEST_F(FieldEditorTest, CursorKeysArriveAsTheirLetters) {
  fake.pushExtended(platform::scan::up);
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(edit("@", ""));
  EXPECT_EQ(text, "H");

  fake.pushExtended(platform::scan::up);
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(edit("%", ""));
  EXPECT_EQ(text, "");
  EXPECT_EQ(fake.bellCount, 1);
}

TEST_F(FieldEditorTest, LettersTypedInATerminalOfAnotherLanguageReachAFieldOfTheirAlphabet) {
  const platform::AlphabetId greek = *platform::alphabetCoded("el");
  screenState.keyLog = U"κ";
  fake.pushCharacters(U"αλZжό\r");  // a Latin and a Cyrillic letter; ό as capitals write it
  ASSERT_TRUE(edit("AAAAA", "", true, greek));
  EXPECT_EQ(platform::textToUtf8(greek, text), "ΚΑΛΟ");
  EXPECT_EQ(fake.bellCount, 2);
  EXPECT_EQ(field(5), "ΚΑΛΟ.");
}

TEST_F(FieldEditorTest, ALatinFieldDropsALetterOfAnotherAlphabetWithoutABell) {
  fake.pushCharacters(U"aλЖςb\r");
  ASSERT_TRUE(edit("@@@@", ""));
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(fake.bellCount, 0);
  EXPECT_EQ(field(4), "ab..");
}

TEST_F(FieldEditorTest, OtherControlKeysBeep) {
  fake.pushKey(platform::character::tab);
  fake.pushKey(1);
  fake.pushKey(200);
  fake.pushKey(platform::character::enter);
  ASSERT_TRUE(edit("@@@", ""));
  EXPECT_EQ(text, "");
  EXPECT_EQ(fake.bellCount, 3);
}

TEST_F(FieldEditorTest, AMaskCharacterOutsideTheClassesEndsTheProgram) {
  fake.pushKeys("ab");
  EXPECT_FALSE(edit("@X", ""));
  // Running out of keys would make edit return false as well; this tells the two ends apart.
  EXPECT_FALSE(lastEnd.scriptExhausted);
  EXPECT_EQ(lastEnd.exitCode, 0);
  EXPECT_EQ(lastEnd.message, "Programmeursfout met controlestring voor invoer");
  EXPECT_EQ(fake.bellCount, 1);
  EXPECT_NE(fake.screenText().find("Programmeursfout met controlestring voor invoer"),
            std::string::npos);
}

// The step alone: each key's effect on the text, whatever the code; a code past one byte is never
// taken for the byte it ends in.
TEST(FieldStepTest, EachKeyGivesItsEffectAndTheNewText) {
  struct Case {
    const char* mask;
    const char* text;
    KeyCode key;
    const char* after;
    KeyEffect effect;
  };
  const Case cases[] = {
      {"@@@", "AB", U'c', "ABc", KeyEffect::typed},
      {"AAA", "AB", U'c', "AB", KeyEffect::beeped},
      {"@@", "AB", U'c', "AB", KeyEffect::beeped},
      {"@@@", "AB", 0x08, "A", KeyEffect::deleted},
      {"@@@", "AB", 0x7f, "A", KeyEffect::deleted},
      {"@@@", "", 0x08, "", KeyEffect::beeped},
      {"@@@", "AB", 0x18, "", KeyEffect::cleared},
      {"@@@", "AB", U'\r', "AB", KeyEffect::entered},
      {"@@@", "AB", 0x1b, "AB", KeyEffect::escaped},
      {"@@@", "AB", U'{', "AB", KeyEffect::beeped},
      {"@@@", "AB", 0xe9, "AB", KeyEffect::beeped},
      {"@@@", "AB", U'\u0141', "AB", KeyEffect::dropped},     // ends in the byte of "A"
      {"@@@", "AB", U'\U0001F60D', "AB", KeyEffect::beeped},  // ends in the byte of ENTER
      {"@X@", "A", U'b', "A", KeyEffect::badMask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + c.text + " " + std::to_string(c.key));
    const FieldStep step = stepField(c.mask, false, c.text, c.key);
    EXPECT_EQ(step.text, c.after);
    EXPECT_EQ(step.effect, c.effect);
  }
  EXPECT_EQ(stepField("A", true, "", U'c').text, "C");
}

// A field of another alphabet: its letters are typed as bytes of its text code, upcased by the
// alphabet's own pairs; a letter of another alphabet beeps.
TEST(FieldStepTest, AFieldOfAnAlphabetTakesItsLettersAndBeepsAtOthers) {
  struct Case {
    const char* alphabet;
    const char* mask;
    bool upcase;
    KeyCode key;
    const char* after;  // UTF-8, after the text "Κ" (Greek), "К" (Russian) or "K"
    KeyEffect effect;
  };
  const Case cases[] = {
      {"el", "AA", false, U'Λ', "ΚΛ", KeyEffect::typed},
      {"el", "AA", true, U'λ', "ΚΛ", KeyEffect::typed},
      {"el", "AA", false, U'λ', "Κ", KeyEffect::beeped},
      {"el", "aa", false, U'λ', "Κλ", KeyEffect::typed},
      {"el", "$$", false, U'λ', "Κλ", KeyEffect::typed},
      {"el", "&&", true, U'7', "Κ7", KeyEffect::typed},
      {"el", "@@", true, U'ω', "ΚΩ", KeyEffect::typed},
      {"el", "@@", false, U'-', "Κ-", KeyEffect::typed},
      {"el", "@@", true, U'l', "ΚL", KeyEffect::typed},  // upcased as in latin
      {"el", "@@", false, U'l', "Κl", KeyEffect::typed},
      {"el", "AA", true, U'l', "Κ", KeyEffect::beeped},  // a Latin letter
      {"el", "$$", true, U'ж', "Κ", KeyEffect::beeped},  // a Cyrillic one
      {"el", "AA", true, U' ', "Κ ", KeyEffect::typed},
      {"el", "AA", true, 0x08, "", KeyEffect::deleted},
      {"de", "AA", true, U'ä', "KÄ", KeyEffect::typed},
      {"de", "AA", true, U'a', "KA", KeyEffect::typed},
      {"de", "AA", true, U'é', "K", KeyEffect::beeped},
      {"tr", "AA", true, U'i', "Kİ", KeyEffect::typed},  // Turkish pairs, not English ones
      {"tr", "AA", true, U'ı', "KI", KeyEffect::typed},
      {"el", "AA", true, U'ς', "ΚΣ", KeyEffect::typed},  // as Greek capitals write them
      {"el", "AA", true, U'ώ', "ΚΩ", KeyEffect::typed},
      {"el", "$$", false, U'ώ', "Κ", KeyEffect::beeped},  // no capital asked for
      {"es", "AA", true, U'é', "KE", KeyEffect::typed},
      {"el", "AA", true, U'Ά', "ΚΑ", KeyEffect::typed},  // Caps Lock with the tonos key
      {"el", "AA", true, U'Ϋ', "ΚΥ", KeyEffect::typed},
      {"es", "AA", true, U'É', "KE", KeyEffect::typed},
      {"latin", "AA", true, U'Ά', "K", KeyEffect::dropped},
      {"latin", "AA", true, U'É', "K", KeyEffect::beeped},
      {"de", "AA", true, U'ß', "K", KeyEffect::beeped},      // written as two letters
      {"latin", "AA", true, U'λ', "K", KeyEffect::dropped},  // code page 437 lacks them
      {"latin", "@@", false, U'Ж', "K", KeyEffect::dropped},
      {"latin", "@@", true, U'ς', "K", KeyEffect::dropped},
      {"latin", "AA", true, U'ä', "K", KeyEffect::beeped},  // code page 437 has them
      {"latin", "@@", false, U'Σ', "K", KeyEffect::beeped},
      {"ru", "AA", true, U'λ', "К", KeyEffect::beeped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.alphabet) + " " + c.mask + " " + std::to_string(c.key));
    const platform::AlphabetId alphabet = *platform::alphabetCoded(c.alphabet);
    const std::string_view code = c.alphabet;
    const char* startUtf8 = code == "el" ? "Κ" : code == "ru" ? "К" : "K";
    const EditText start = *platform::utf8ToText(alphabet, startUtf8);
    const FieldStep step = stepField(c.mask, c.upcase, start, c.key, alphabet);
    EXPECT_EQ(platform::textToUtf8(alphabet, step.text), c.after);
    EXPECT_EQ(step.effect, c.effect);
  }
}

// Each dialog's choice: the keys logged before the dialog started are dropped, and so are those
// logged before a field that starts afresh, which then reads the keys typed after.
TEST_F(FieldEditorTest, EachChoiceEmptiesTheKeyLogWhereItSays) {
  struct Case {
    KeyLogEmptying emptying;
    const char* fieldsRead;
  };
  const Case cases[] = {
      {KeyLogEmptying::beforeEachField, "FGH"},
      {KeyLogEmptying::onceAtStart, "FLL"},
      {KeyLogEmptying::beforeEachPair, "FLG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fieldsRead);
    screenState.keyLog = U"S\r";  // typed before the dialog started
    fake.pushKeys("F\rG\rH\r");
    std::string read;
    ASSERT_TRUE(run([&] {
      DialogFields dialog(c.emptying);
      for (int field = 0; field < 3; ++field) {
        if (field > 0) screenState.keyLog = U"L\r";  // logged while the dialog ran
        read += dialog.edit(5, 3, "@", "", false, 0).editValue.str();
      }
    }));
    EXPECT_EQ(read, c.fieldsRead);
    run([] {
      for (;;) waitKey();  // the keys left for the next case
    });
  }
}

}  // namespace
