/*
 * Checks how the bytes of a printout reach a file or a shell command. A channel holds the
 * destination, whether it is a command, and whether CP437 bytes go out unchanged; it comes from
 * the environment or from the fixture's helpers. Delivery turns the bytes into UTF-8 unless the
 * channel says otherwise, and reports a failure by returning false with a reason in the string
 * passed in. The files lie on the fixture's temporary drive, where the tests read them back.
 */
#include "platform/printer_channel.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <string>

#include "temporary_drive.h"

namespace {

using platform::PrinterChannel;

class PrinterChannelTest : public TemporaryDrive {
 protected:
  void TearDown() override {
    unsetenv("MAZELOGRAF_PRINTER");
    unsetenv("MAZELOGRAF_PRINTER_CHARSET");
    TemporaryDrive::TearDown();
  }
  // Both helpers leave the last flag false, so the tests that deliver through them expect UTF-8 in
  // the file.
  PrinterChannel fileChannel(const std::string& name) const { return {host(name).string(), false, false}; }
  PrinterChannel commandChannel(const std::string& command) const { return {command, true, false}; }
};

TEST_F(PrinterChannelTest, EnvironmentNamesFileOrCommandAndCharacterSet) {
  unsetenv("MAZELOGRAF_PRINTER");
  unsetenv("MAZELOGRAF_PRINTER_CHARSET");
  PrinterChannel channel = platform::printerChannelFromEnvironment();
  EXPECT_EQ(channel.destination, "mazelograf-printout.txt");
  EXPECT_FALSE(channel.isCommand);
  EXPECT_FALSE(channel.sendsCp437);

  setenv("MAZELOGRAF_PRINTER", "/var/spool/puzzles.txt", 1);
  setenv("MAZELOGRAF_PRINTER_CHARSET", "cp437", 1);
  channel = platform::printerChannelFromEnvironment();
  EXPECT_EQ(channel.destination, "/var/spool/puzzles.txt");
  EXPECT_FALSE(channel.isCommand);
  EXPECT_TRUE(channel.sendsCp437);

  // The leading bar marks a command and is not part of the destination.
  setenv("MAZELOGRAF_PRINTER", "|lp -d office", 1);
  setenv("MAZELOGRAF_PRINTER_CHARSET", "utf-8", 1);
  channel = platform::printerChannelFromEnvironment();
  EXPECT_EQ(channel.destination, "lp -d office");
  EXPECT_TRUE(channel.isCommand);
  EXPECT_FALSE(channel.sendsCp437);
}

TEST(PrinterBytes, FrameCharactersBecomeUtf8AndControlBytesStay) {
  // The literal is split after \xBA because a hex escape takes in every hex digit that follows,
  // and the letter A is one.
  const std::string page = "\xC9\xCD\xBB\r\n\xBA" "A\xBA\r\n\x0C" "x\x81";
  EXPECT_EQ(platform::printerBytes(page, false),
            "\u2554\u2550\u2557\r\n\u2551A\u2551\r\n\x0C" "x\u00FC");
  EXPECT_EQ(platform::printerBytes(page, true), page);
}

TEST_F(PrinterChannelTest, EachPrintoutIsAppendedToTheFile) {
  std::string failure;
  ASSERT_TRUE(platform::deliverPrintout(fileChannel("out.txt"), "first\r\n\x0C", failure)) << failure;
  // The channel is built anew for each call, so the second text can follow the first only because
  // the file is opened for appending.
  ASSERT_TRUE(platform::deliverPrintout(fileChannel("out.txt"), "second \xC4\r\n", failure)) << failure;
  EXPECT_EQ(readHostFile("out.txt"), "first\r\n\x0C" "second \u2500\r\n");
}

TEST_F(PrinterChannelTest, AFileThatCannotBeOpenedIsAFailure) {
  std::string failure;
  EXPECT_FALSE(platform::deliverPrintout(fileChannel("no-such-dir/out.txt"), "page", failure));
  EXPECT_NE(failure.find("no-such-dir/out.txt"), std::string::npos) << failure;
}

TEST_F(PrinterChannelTest, EachPrintoutIsOneJobOfTheCommand) {
  const std::string target = host("spool.txt").string();
  std::string failure;
  // The command ends with echo, whose output must not get into the file. The file is read straight
  // after delivery, so delivery has to wait until the command is done.
  const PrinterChannel channel = commandChannel("cat > '" + target + "'; echo noise");
  ASSERT_TRUE(platform::deliverPrintout(channel, "page one\r\n\x0C\xB3", failure)) << failure;
  EXPECT_EQ(readHostFile("spool.txt"), "page one\r\n\x0C\u2502");
}

struct CommandFailure {
  const char* command;
  // An empty part is found in every text, so such a case relies on the separate check that the
  // failure is not empty.
  const char* reasonPart;
};

TEST_F(PrinterChannelTest, ACommandThatFailsOrDoesNotStartIsAFailure) {
  const CommandFailure cases[] = {
      {"cat > /dev/null; exit 3", "exit code 3"},
      {"no-such-printer-command-here", "not found"},
      {"true", ""},  // takes nothing of a long printout
      {"", "No printer command"},
  };
  // One MiB is more than a pipe usually buffers, so a command that exits without reading makes the
  // write fail; a short text could vanish into the buffer unnoticed. The broken pipe must not end
  // the test process either.
  const std::string longPrintout(1 << 20, 'x');
  for (const CommandFailure& c : cases) {
    SCOPED_TRACE(c.command);
    std::string failure;
    EXPECT_FALSE(platform::deliverPrintout(commandChannel(c.command), longPrintout, failure));
    EXPECT_NE(failure.find(c.reasonPart), std::string::npos) << failure;
    EXPECT_FALSE(failure.empty());
  }
}

}  // namespace
