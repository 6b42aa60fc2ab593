/*
 * Turns environment settings into a printer channel and sends text printouts through it, to a file
 * or to a shell command. The pure helpers are checked from tables: the server wait, the bytes
 * sent, the numbered path, the destination shown to the user and the shell quoting. The delivery
 * tests then run the whole path, with files kept in a temporary directory, and read back what
 * arrived or compare the failure text. Settings and the current directory belong to the whole
 * process, so tests that change them have to put them back.
 */
#include "platform/print_channel/printer_channel.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/closed_port.h"
#include "support/command_output.h"
#include "support/temporary_drive.h"

namespace {

using platform::PrinterChannel;
using platform::PrinterKind;

// Only the number and the text are filled in, which is what file and command deliveries need here:
// the number replaces %n in a path, and the text holds code page 437 bytes.
platform::PrintJob textJob(const std::string& text, int number = 1) {
  platform::PrintJob job;
  job.puzzleNumber = number;
  job.text = text;
  return job;
}

class PrinterChannelTest : public TemporaryDrive {
 protected:
  // A variable left set would steer the channel that the next test reads from the environment, so
  // all three are removed, whether or not the test set them.
  void TearDown() override {
    unsetenv("MAZELOGRAF_PRINTER");
    unsetenv("MAZELOGRAF_PRINTER_CHARSET");
    unsetenv("MAZELOGRAF_PRINT_SERVER_WAIT");
    TemporaryDrive::TearDown();
  }
  PrinterChannel fileChannel(const std::string& name) const {
    return {host(name).string(), PrinterKind::textFile, false};
  }
  static PrinterChannel commandChannel(const std::string& command) {
    return {command, PrinterKind::command, false};
  }
};

struct ChannelCase {
  const char* printer;  // nullptr: unset
  const char* destination;
  PrinterKind kind;
};

TEST_F(PrinterChannelTest, EnvironmentNamesTheKindOfDestination) {
  // A leading mark decides first and is cut off: "|lp -d office" leaves the command "lp -d
  // office", and "lp:office" leaves the queue "office". Otherwise the last ending decides, in
  // capitals or small letters, so "/tmp/OUT.PDF" is a PDF file while "notes.pdf.txt" is a text
  // file. The %n stays in the destination, because the number is known only when a job is
  // delivered.
  const ChannelCase cases[] = {
      {nullptr, "mazelograf-printout.txt", PrinterKind::systemDefault},
      {"", "mazelograf-printout.txt", PrinterKind::systemDefault},
      {"/var/spool/puzzles.txt", "/var/spool/puzzles.txt", PrinterKind::textFile},
      {"|lp -d office", "lp -d office", PrinterKind::command},
      {"puzzle-%n.pdf", "puzzle-%n.pdf", PrinterKind::pdfFile},
      {"/tmp/OUT.PDF", "/tmp/OUT.PDF", PrinterKind::pdfFile},
      {"notes.pdf.txt", "notes.pdf.txt", PrinterKind::textFile},
      {"class-%n.html", "class-%n.html", PrinterKind::webPage},
      {"/tmp/Puzzles.HTML", "/tmp/Puzzles.HTML", PrinterKind::webPage},
      {"page.html.txt", "page.html.txt", PrinterKind::textFile},
      {"lp:", "", PrinterKind::queue},
      {"lp:office", "office", PrinterKind::queue},
  };
  for (const ChannelCase& c : cases) {
    SCOPED_TRACE(c.printer ? c.printer : "(unset)");
    if (c.printer) {
      setenv("MAZELOGRAF_PRINTER", c.printer, 1);
    } else {
      unsetenv("MAZELOGRAF_PRINTER");
    }
    const PrinterChannel channel = platform::printerChannelFromEnvironment();
    EXPECT_EQ(channel.destination, c.destination);
    EXPECT_EQ(channel.kind, c.kind);
  }
}

TEST_F(PrinterChannelTest, CharacterSetIsUtf8UnlessCp437IsAsked) {
  unsetenv("MAZELOGRAF_PRINTER_CHARSET");
  EXPECT_FALSE(platform::printerChannelFromEnvironment().sendsCp437);
  setenv("MAZELOGRAF_PRINTER_CHARSET", "cp437", 1);
  EXPECT_TRUE(platform::printerChannelFromEnvironment().sendsCp437);
  setenv("MAZELOGRAF_PRINTER_CHARSET", "utf-8", 1);
  EXPECT_FALSE(platform::printerChannelFromEnvironment().sendsCp437);
}

TEST_F(PrinterChannelTest, ThePrintServersWaitIsTenSecondsUnlessTheVariableGivesOne) {
  EXPECT_EQ(platform::printerChannelFromEnvironment().serverBound, std::chrono::seconds(10));
  setenv("MAZELOGRAF_PRINT_SERVER_WAIT", "0.25", 1);
  EXPECT_EQ(platform::printerChannelFromEnvironment().serverBound, std::chrono::milliseconds(250));
  setenv("MAZELOGRAF_PRINT_SERVER_WAIT", "", 1);
  EXPECT_EQ(platform::printerChannelFromEnvironment().serverBound, std::chrono::seconds(10));
}

TEST(ServerWait, SecondsWithAtMostThreeDecimalsFromATenthToAnHour) {
  struct Case {
    const char* text;
    // Zero is free to mark a refusal, since the shortest wait accepted is 100 milliseconds.
    long milliseconds;  // 0: refused
  };
  // Both limits are themselves accepted: "0.1" gives 100 and "3600.000" gives 3600000, while
  // "0.099" and "3600.001" miss by one millisecond. Leading zeros do no harm, so "007" is 7000. A
  // point needs digits on both sides, and a sign, space, exponent, comma or unit refuses the whole
  // text instead of being skipped.
  const Case cases[] = {
      {"10", 10000},   {"0.5", 500},  {"0.1", 100},    {"3600", 3600000}, {"3600.000", 3600000},
      {"1.25", 1250},  {"007", 7000}, {"2.125", 2125}, {"0.099", 0},      {"0", 0},
      {"3600.001", 0}, {"9999", 0},   {"10000", 0},    {"1.2345", 0},     {".5", 0},
      {"5.", 0},       {"", 0},       {"-1", 0},       {"+1", 0},         {" 1", 0},
      {"1 ", 0},       {"1e3", 0},    {"1,5", 0},      {"1..5", 0},       {"1.5.0", 0},
      {"10s", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const auto wait = platform::parseServerWait(c.text);
    if (c.milliseconds == 0) {
      EXPECT_FALSE(wait);
    } else {
      EXPECT_EQ(wait, std::chrono::milliseconds(c.milliseconds));
    }
  }
}

TEST(PrinterBytes, FrameCharactersBecomeUtf8AndControlBytesStay) {
  // The literal is split after \xBA because a hex escape takes in every hex digit that follows,
  // and the letter A would become part of it.
  const std::string page =
      "\xC9\xCD\xBB\r\n\xBA"
      "A\xBA\r\n\x0C"
      "x\x81";
  // Bytes from the upper half are translated, \xC9 to U+2554 and \x81 to U+00FC, while carriage
  // return, line feed and form feed pass unchanged. With true as the second argument the page goes
  // out byte for byte, as it is already in code page 437.
  EXPECT_EQ(platform::printerBytes(page, false),
            "\u2554\u2550\u2557\r\n\u2551A\u2551\r\n\x0C"
            "x\u00FC");
  EXPECT_EQ(platform::printerBytes(page, true), page);
}

TEST(NumberedPath, EveryPercentNBecomesTheNumber) {
  EXPECT_EQ(platform::numberedPath("puzzle-%n.pdf", 12), "puzzle-12.pdf");
  EXPECT_EQ(platform::numberedPath("%n/%n.txt", 3), "3/3.txt");
  // A percent sign without an n after it is ordinary text and stays.
  EXPECT_EQ(platform::numberedPath("100%.txt", 3), "100%.txt");
  EXPECT_EQ(platform::numberedPath("plain.pdf", 3), "plain.pdf");
}

struct DestinationCase {
  PrinterChannel channel;
  const char* text;  // with "CWD" for the current directory
};

TEST(DestinationText, NamesTheFileAbsolutelyTheQueueAndTheCommand) {
  // File paths are made absolute and tidied, so "sub/../out.txt" loses its detour, and they are
  // quoted only where a shell would need it. An apostrophe closes the quotes, is escaped and opens
  // them again: it's becomes 'it'\''s'. Queues and commands get a word in front and no quotes.
  const DestinationCase cases[] = {
      {{"/srv/out.txt", PrinterKind::textFile}, "/srv/out.txt"},
      {{"puzzle-%n.pdf", PrinterKind::pdfFile}, "CWD/puzzle-12.pdf"},
      {{"sub/../out.txt", PrinterKind::textFile}, "CWD/out.txt"},
      {{"/srv/my puzzles.pdf", PrinterKind::pdfFile}, "'/srv/my puzzles.pdf'"},
      {{"/srv/it's.txt", PrinterKind::textFile}, "'/srv/it'\\''s.txt'"},
      {{"office", PrinterKind::queue}, "queue office"},
      {{"lp -d office", PrinterKind::command}, "command lp -d office"},
  };
  const std::string cwd = std::filesystem::current_path().string();
  for (const DestinationCase& c : cases) {
    SCOPED_TRACE(c.channel.destination);
    std::string expected = c.text;
    // The current directory differs between runs, so the three letters CWD in the table give way
    // to the real path.
    if (expected.starts_with("CWD")) expected.replace(0, 3, cwd);
    EXPECT_EQ(platform::destinationText(c.channel, 12), expected);
  }
}

// What the quoting gives is read back by a shell as the text it came from.
TEST(QuotedForShell, AShellReadsBackTheTextAsOneWord) {
  const char* texts[] = {"/plain/path-1.pdf", "a b",       "it's", "$HOME", "`x`", "a\\b", "*", "",
                         "tab\there",         "new\nline", "'"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string quoted = platform::quotedForShell(text);
    // The shell prints its argument count before the first argument, so "1|" proves that the text
    // was neither split nor expanded into several words. No newline is added by printf, which lets
    // the text be compared exactly.
    EXPECT_EQ(commandOutput("set -- " + quoted + "; printf '%s|%s' \"$#\" \"$1\""),
              std::string("1|") + text);
  }
  // The loop would also pass with needless quotes; this check keeps a plain path bare.
  EXPECT_EQ(platform::quotedForShell("/plain/path-1.pdf"), "/plain/path-1.pdf");
}

TEST_F(PrinterChannelTest, EachPrintoutIsAppendedToTheFile) {
  std::string failure;
  ASSERT_TRUE(platform::deliverPrintout(fileChannel("out.txt"), textJob("first\r\n\x0C"), failure))
      << failure;
  // The second delivery opens the same file again and must add to it, not replace it. Its \xC4
  // arrives as U+2500 because the channel does not ask for code page 437.
  ASSERT_TRUE(
      platform::deliverPrintout(fileChannel("out.txt"), textJob("second \xC4\r\n"), failure))
      << failure;
  EXPECT_EQ(readHostFile("out.txt"),
            "first\r\n\x0C"
            "second \u2500\r\n");
}

TEST_F(PrinterChannelTest, PercentNGivesEachTextPrintoutAFileOfItsOwn) {
  std::string failure;
  ASSERT_TRUE(platform::deliverPrintout(fileChannel("out-%n.txt"), textJob("one", 1), failure));
  ASSERT_TRUE(platform::deliverPrintout(fileChannel("out-%n.txt"), textJob("two", 2), failure));
  EXPECT_EQ(readHostFile("out-1.txt"), "one");
  EXPECT_EQ(readHostFile("out-2.txt"), "two");
}

// No test reaches a real printer: the print server is a local port that nothing listens on.
TEST_F(PrinterChannelTest, UnsetWithoutAServerAppendsToTheFileInTheCurrentDirectory) {
  const ClosedCupsServer noServer;
  const std::filesystem::path before = std::filesystem::current_path();
  // The fallback file has a relative name, so the current directory decides where it lands. The
  // old directory is restored before anything is checked.
  std::filesystem::current_path(directory);
  std::string failure;
  const PrinterChannel channel{"mazelograf-printout.txt", PrinterKind::systemDefault, false};
  const bool delivered = platform::deliverPrintout(channel, textJob("page\r\n"), failure);
  std::filesystem::current_path(before);
  EXPECT_TRUE(delivered) << failure;
  EXPECT_EQ(readHostFile("mazelograf-printout.txt"), "page\r\n");
}

TEST_F(PrinterChannelTest, AFileThatCannotBeOpenedIsAFailureNamingIt) {
  std::string failure;
  EXPECT_FALSE(
      platform::deliverPrintout(fileChannel("no-such-dir/out.txt"), textJob("page"), failure));
  EXPECT_NE(failure.find("no-such-dir/out.txt: No such file or directory"), std::string::npos)
      << failure;
}

TEST_F(PrinterChannelTest, EachPrintoutIsOneJobOfTheCommand) {
  const std::string target = host("spool.txt").string();
  std::string failure;
  // The echo writes to the command's own output after the page is taken; the job still succeeds,
  // and the spool file holds the page alone.
  const PrinterChannel channel = commandChannel("cat > '" + target + "'; echo noise");
  ASSERT_TRUE(platform::deliverPrintout(channel, textJob("page one\r\n\x0C\xB3"), failure))
      << failure;
  EXPECT_EQ(readHostFile("spool.txt"), "page one\r\n\x0C\u2502");
}

struct CommandCase {
  const char* command;
  std::size_t printoutSize;
  const char* reason;  // nullptr: delivered
};

TEST_F(PrinterChannelTest, ACommandSucceedsOnlyWhenItTakesAllAndExitsWithZero) {
  // Exit code zero is not enough, as "true" shows: it reads nothing. Its two sizes fail in
  // different ways, since 100 bytes can lie unread in the pipe while 1 << 20, or 1048576, exceed
  // the usual pipe buffer and the writing itself breaks off. Both must give the same reason. In
  // the kill case $$ is the shell itself, so it ends by SIGTERM, signal 15, and not with an exit
  // code.
  const CommandCase cases[] = {
      {"cat > /dev/null", 100, nullptr},
      {"cat > /dev/null", 1 << 20, nullptr},
      {"cat > /dev/null; echo 'queue office is full' >&2; exit 3", 100,
       "Printer command cat > /dev/null; echo 'queue office is full' >&2; exit 3 failed with "
       "exit code 3: queue office is full"},
      {"no-such-printer-command-here", 100,
       "Printer command no-such-printer-command-here was not found: "},
      {"true", 100, "Printer command true did not take the whole printout"},
      {"true", 1 << 20, "Printer command true did not take the whole printout"},
      {"head -c 10 > /dev/null", 1 << 20, "did not take the whole printout"},
      {"cat > /dev/null; kill -TERM $$", 100, "was ended by signal 15"},
      {"", 100, "No printer command"},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(std::string(c.command) + ", " + std::to_string(c.printoutSize) + " bytes");
    std::string failure;
    const bool delivered = platform::deliverPrintout(
        commandChannel(c.command), textJob(std::string(c.printoutSize, 'x')), failure);
    EXPECT_EQ(delivered, c.reason == nullptr) << failure;
    if (c.reason) {
      // Only a part is looked for, because some reasons in the table leave out the command or end
      // before the shell's own words.
      EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    }
  }
}

}  // namespace
