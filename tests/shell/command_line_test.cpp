// What each command line asks for, and which ones are refused with what reason.

#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

// One row of the first table. Members after kind have defaults, so an accepted row stops where its
// expectations stop: {{"--list"}, RunKind::list} expects no refusal. Members are filled by
// position, so a refused row has to write "" and 1 for subject and copies to reach its refusal.
struct Case {
  std::vector<std::string_view> arguments;
  RunKind kind;
  std::string subject = {};
  int copies = 1;
  // Empty means the command line is accepted; otherwise it is the whole message, compared exactly.
  std::string refusal = {};
};

// Labels a failing row in the test output. A space follows every argument, so an empty one shows
// as two spaces in a row: "--description", "", "list.txt" gives "--description  list.txt ".
std::string joined(const std::vector<std::string_view>& arguments) {
  std::string text;
  for (std::string_view argument : arguments) text.append(argument).append(" ");
  return text;
}

// Each row is parsed on its own and checked for its kind and its refusal, and a print row also for
// its subject and copies. Sizes and directions that are accepted have their own test below; here
// they appear only in refusals.
TEST(CommandLine, EachArgumentListAsksForOneRunOrIsRefused) {
  const std::string needsSubject = "--print needs a subject, by its name or position";
  const std::string copiesRange = "--copies needs a number from 1 to 999";
  const std::string sizeRange = "--size needs ROWSxCOLUMNS, from 8x5 to 55x36, or fit";
  // Built from directionSetValues instead of a spelt-out list, so this expectation follows that
  // constant when the accepted values change.
  const std::string directionValues = std::string("--directions needs ") + directionSetValues;
  // Limits are tested from both sides: copies 1 and 999 pass while 0 and 1000 are refused. Some
  // rows fix which reason wins when several could apply: "--list extra" is told that --list stands
  // alone, but "--list --foo" is told that --foo is unknown. In "--print --copies 2" the option is
  // not taken as the subject, so the subject counts as missing, whereas "--print=--list" does take
  // it.
  const Case cases[] = {
      {{}, RunKind::menus},
      {{"--help"}, RunKind::help},
      {{"--version"}, RunKind::version},
      {{"--list"}, RunKind::list},
      {{"--print", "animals"}, RunKind::print, "animals"},
      {{"--print", "3", "--copies", "20"}, RunKind::print, "3", 20},
      {{"--copies", "999", "--print", "FRUIT"}, RunKind::print, "FRUIT", 999},
      {{"--print", "A", "--copies", "1"}, RunKind::print, "A", 1},
      // A value after "=" is the same value; after "=" even one that looks like an option.
      {{"--print=animals", "--copies=20"}, RunKind::print, "animals", 20},
      {{"--copies=2", "--print", "a=b"}, RunKind::print, "a=b", 2},
      {{"--print=--list"}, RunKind::print, "--list"},
      {{"--print=A", "B"}, RunKind::refused, "", 1, "unexpected argument B"},
      {{"--print="}, RunKind::refused, "", 1, needsSubject},
      {{"--print", "A", "--copies="}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies=x"}, RunKind::refused, "", 1, copiesRange},
      {{"--list=yes"}, RunKind::refused, "", 1, "--list takes no value"},
      {{"--help="}, RunKind::refused, "", 1, "--help takes no value"},
      {{"--print"}, RunKind::refused, "", 1, needsSubject},
      {{"--print", "--copies", "2"}, RunKind::refused, "", 1, needsSubject},
      {{"--print", "A", "--copies", "0"}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies", "1000"}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies", "-3"}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies", "2x"}, RunKind::refused, "", 1, copiesRange},
      {{"--print", "A", "--copies"}, RunKind::refused, "", 1, copiesRange},
      {{"--copies", "2"}, RunKind::refused, "", 1, "--copies goes with --print SUBJECT"},
      {{"--print", "A", "--print", "B"}, RunKind::refused, "", 1, "--print given twice"},
      {{"--print", "A", "--copies", "2", "--copies", "3"},
       RunKind::refused,
       "",
       1,
       "--copies given twice"},
      {{"--print", "A", "B"}, RunKind::refused, "", 1, "unexpected argument B"},
      {{"--print", "A", "--list"}, RunKind::refused, "", 1, "--list takes no other arguments"},
      {{"--list", "--print", "A"}, RunKind::refused, "", 1, "--list takes no other arguments"},
      {{"--list", "extra"}, RunKind::refused, "", 1, "--list takes no other arguments"},
      {{"--help", "--version"}, RunKind::refused, "", 1, "--help takes no other arguments"},
      {{"--colour"}, RunKind::refused, "", 1, "unknown option --colour"},
      {{"--colour=red"}, RunKind::refused, "", 1, "unknown option --colour"},
      {{"--print", "A", "-x"}, RunKind::refused, "", 1, "unknown option -x"},
      {{"--list", "--foo"}, RunKind::refused, "", 1, "unknown option --foo"},
      {{"animals"}, RunKind::refused, "", 1, "unexpected argument animals"},
      {{"-"}, RunKind::refused, "", 1, "unexpected argument -"},
      {{"--size", "15x15"}, RunKind::refused, "", 1, "--size goes with --print SUBJECT"},
      {{"--print", "A", "--size", "60x60"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size=7x5"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size", "8x4"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size", "56x36"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size", "15"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size", "15x"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size", "x15"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size", "FIT"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size"}, RunKind::refused, "", 1, sizeRange},
      {{"--print", "A", "--size", "9x9", "--size", "9x9"},
       RunKind::refused,
       "",
       1,
       "--size given twice"},
      {{"--print", "A", "--directions", "up"}, RunKind::refused, "", 1, directionValues},
      {{"--print", "A", "--directions="}, RunKind::refused, "", 1, directionValues},
      {{"--print", "A", "--directions"}, RunKind::refused, "", 1, directionValues},
      {{"--print", "A", "--avoid"},
       RunKind::refused,
       "",
       1,
       "--avoid needs a file of words to avoid, one a line, or none"},
      {{"--avoid", "x.txt"}, RunKind::refused, "", 1, "--avoid goes with --print SUBJECT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.kind, c.kind);
    // Only print rows state a real subject and copies. In a refused row such as "--print A B" the
    // "" and 1 are fillers, so comparing them would test values that no row means to fix.
    if (c.kind == RunKind::print) {
      EXPECT_EQ(line.subject, c.subject);
      EXPECT_EQ(line.copies, c.copies);
    }
    // Outside the condition on purpose: an accepted row must also leave the refusal empty.
    EXPECT_EQ(line.refusal, c.refusal);
  }
}

// Every row is an accepted print of subject A, so only the size, the directions and the fit flag
// vary. The rows hold the smallest grid, 8x5, and the largest, 55x36, whose neighbours 7x5, 8x4
// and 56x36 are refused in the test above.
TEST(CommandLine, PrintTakesASizeAndDirectionsForItsRun) {
  struct PrintCase {
    std::vector<std::string_view> arguments;
    // No value means that the line must carry no size of its own. That holds both without --size
    // and with "--size fit", which sizeFit tells apart.
    std::optional<GridSize> size;
    // Expected sets come from parseDirectionSet, so the rows don't depend on how a set is stored.
    // The row with "E,s" expects the set of "E,S": the case of the letters makes no difference.
    std::optional<DirectionSet> directions;
    bool sizeFit = false;
  };
  const PrintCase cases[] = {
      {{"--print", "A"}, std::nullopt, std::nullopt},
      {{"--print", "A", "--size", "15x15"}, GridSize{15, 15}, std::nullopt},
      {{"--size=8X5", "--print", "A"}, GridSize{8, 5}, std::nullopt},
      {{"--print", "A", "--size", "55x36", "--copies", "2"}, GridSize{55, 36}, std::nullopt},
      {{"--print", "A", "--directions", "easy"}, std::nullopt, parseDirectionSet("easy")},
      {{"--directions=E,s", "--print", "A", "--size", "10x12"},
       GridSize{10, 12},
       parseDirectionSet("E,S")},
      {{"--print", "A", "--size", "fit"}, std::nullopt, std::nullopt, true},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const CommandLine line = parseCommandLine(c.arguments);
    // A row that is not a print run ends the whole test here, since the checks below would say
    // nothing useful about it.
    ASSERT_EQ(line.kind, RunKind::print);
    EXPECT_EQ(line.subject, "A");
    EXPECT_EQ(line.size.has_value(), c.size.has_value());
    // Reading an empty optional is undefined, and the expectation above does not stop the test
    // when just one side has a size, so both are checked before they are read.
    if (line.size && c.size) {
      EXPECT_EQ(line.size->rows, c.size->rows);
      EXPECT_EQ(line.size->columns, c.size->columns);
    }
    EXPECT_EQ(line.directions, c.directions);
    EXPECT_EQ(line.sizeFit, c.sizeFit);
  }
}

}  // namespace

namespace {

// Refusals are compared for every row, the kind and the encoding only for accepted ones. The file
// is the argument that belongs to no option, and "-" is accepted in its place here although it is
// refused when it stands alone.
TEST(CommandLine, ImportTakesADescriptionAndAnEncodingForItsFile) {
  const std::string descriptionRule =
      "--description needs 1 to 30 letters, digits, blanks or signs";
  const std::string encodingRule =
      "--from-encoding needs the name of an encoding, such as windows-1252, iso-8859-1 or utf-16";
  struct ImportCase {
    std::vector<std::string_view> arguments;
    // Has no default, so each row must say whether it is accepted, with "", or why it is not.
    std::string refusal;
    // The name as typed: "UTF-16" is expected back in capitals. Empty means that an import without
    // --from-encoding must leave the field empty.
    std::string fromEncoding = {};
  };
  const ImportCase cases[] = {
      {{"--import", "pets", "list.txt"}, ""},
      {{"--import", "pets", "--from-encoding", "windows-1252", "list.txt"}, "", "windows-1252"},
      {{"--from-encoding=UTF-16", "--import", "pets", "-"}, "", "UTF-16"},
      {{"--import", "pets", "--from-encoding", "klingon", "list.txt"}, encodingRule},
      {{"--import", "pets", "--from-encoding=", "list.txt"}, encodingRule},
      {{"--import", "pets", "--description", "", "list.txt"}, descriptionRule},
      {{"--import", "pets", "--description=", "list.txt"}, descriptionRule},
      {{"--from-encoding", "utf-8", "list.txt"}, "--from-encoding goes with --import NAME"},
      {{"--description", "Pets", "list.txt"}, "--description goes with --import NAME"},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.refusal, c.refusal);
    if (c.refusal.empty()) {
      EXPECT_EQ(line.kind, RunKind::importWords);
      EXPECT_EQ(line.fromEncoding, c.fromEncoding);
    }
  }
}

// The alphabet of a new subject, in which its description is read whatever the options' order.
TEST(CommandLine, ImportTakesTheAlphabetOfANewSubject) {
  // The codes stand here in full and in order, so a new alphabet in the message needs the same
  // change here. "fr" is refused like the made-up "xx" because it is not among them.
  const std::string alphabetRule =
      "--alphabet needs the code of an alphabet: latin, de, es, da, nb, sv, fi, is, pl, cs, sk, "
      "hu, ro, hr, sl, tr, lt, lv, et, el, ru, uk, bg or sr";
  const platform::AlphabetId russian = platform::alphabetCoded("ru").value();
  struct AlphabetCase {
    std::vector<std::string_view> arguments;
    std::string refusal;
    // No value means the import named no alphabet, and the parsed line must then leave it unset
    // instead of filling in latin.
    std::optional<platform::AlphabetId> alphabet = std::nullopt;
    std::string description = {};  // in UTF-8
  };
  // The same description, "Звери", is accepted with --alphabet ru before or after it, and refused
  // without the option. Its expected form is in capitals, "ЗВЕРИ".
  const AlphabetCase cases[] = {
      {{"--import", "zoo", "list.txt"}, ""},
      {{"--import", "zoo", "--alphabet", "ru", "list.txt"}, "", russian},
      {{"--import", "zoo", "--alphabet=RU", "list.txt"}, "", russian},
      {{"--import", "zoo", "--alphabet", "latin", "-"}, "", platform::latinAlphabet},
      {{"--import", "zoo", "--alphabet", "ru", "--description", "Звери", "list.txt"},
       "",
       russian,
       "ЗВЕРИ"},
      {{"--description=Звери", "--alphabet=ru", "--import", "zoo", "-"}, "", russian, "ЗВЕРИ"},
      {{"--import", "zoo", "--description", "Звери", "list.txt"},
       "--description needs 1 to 30 letters, digits, blanks or signs"},
      {{"--import", "zoo", "--alphabet", "xx", "list.txt"}, alphabetRule},
      {{"--import", "zoo", "--alphabet", "fr", "list.txt"}, alphabetRule},
      {{"--import", "zoo", "list.txt", "--alphabet"}, alphabetRule},
      {{"--import", "zoo", "--alphabet", "ru", "--alphabet", "el", "-"}, "--alphabet given twice"},
      {{"--alphabet", "ru", "list.txt"}, "--alphabet goes with --import NAME"},
      {{"--print", "zoo", "--alphabet", "ru"}, "--print does not go with --import"},
  };
  for (const AlphabetCase& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.refusal, c.refusal);
    // A refused line has no alphabet or description worth comparing, so only its message counts.
    if (!c.refusal.empty()) continue;
    EXPECT_EQ(line.alphabet, c.alphabet);
    if (!c.description.empty()) {
      // The parsed description is turned back into UTF-8 with the alphabet of the same line. A row
      // that expects a description must therefore also give --alphabet, since the optional is read
      // here without a check.
      EXPECT_EQ(platform::textToUtf8(*line.alphabet, line.description.value()), c.description);
    }
  }
}

}  // namespace
