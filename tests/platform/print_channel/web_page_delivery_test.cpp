// Web pages as a destination: with "%n" a page a printout, without it one page of the run's
// puzzles that another run's page in its place stops; the answers button follows the answer key;
// control characters of the texts are named as the page is written.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/print_channel/channel_printer.h"
#include "platform/print_channel/printer_channel.h"
#include "support/temporary_drive.h"

namespace {

using platform::KeyChoice;
using platform::PrinterKind;

// The text and the page carry different content, so a test can tell which of the two reached the
// file.
platform::PrintJob pageJob(int number) {
  platform::PrintJob job;
  job.puzzleNumber = number;
  job.text = "the text printout";
  job.page.number = number;
  job.page.rows = {"AB", "CD"};
  job.page.words = {{"AB", 1, 1, 1, 2}};
  return job;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The environment outlives a test, so the variables are removed before the next test in the same
// process could pick them up.
class WebPageDeliveryTest : public TemporaryDrive {
 protected:
  void TearDown() override {
    unsetenv("MAZELOGRAF_PRINTER");
    unsetenv("MAZELOGRAF_ANSWER_KEY");
    TemporaryDrive::TearDown();
  }
};

TEST_F(WebPageDeliveryTest, PercentNGivesEachPrintoutAPageOfItsOwn) {
  // The key is off in this channel, which is why no answers button is expected below.
  const platform::PrinterChannel channel{host("page-%n.html").string(), PrinterKind::webPage, false,
                                         KeyChoice::off};
  std::string failure;
  // One channel serves both deliveries: the puzzle number takes the place of "%n", giving
  // page-4.html and page-5.html.
  ASSERT_TRUE(platform::deliverPrintout(channel, pageJob(4), failure)) << failure;
  ASSERT_TRUE(platform::deliverPrintout(channel, pageJob(5), failure)) << failure;
  for (const char* number : {"4", "5"}) {
    const std::string page = readHostFile(std::string("page-") + number + ".html");
    EXPECT_NE(page.find(std::string("<title>MAZELOGRAF nr ") + number + "</title>"),
              std::string::npos);
    // A single section shows that the second delivery did not add its puzzle to the first one's
    // page.
    EXPECT_EQ(count(page, "<section"), 1u);
    EXPECT_EQ(page.find("<button"), std::string::npos);  // no answers without the key
    EXPECT_EQ(page.find("the text printout"), std::string::npos);
  }
}

TEST_F(WebPageDeliveryTest, WithoutPercentNOnePageHoldsTheRunUntilAnotherReplacesIt) {
  // The printer gets its destination from the environment, so the variable is set before the
  // printer is made.
  setenv("MAZELOGRAF_PRINTER", host("class.html").string().c_str(), 1);
  platform::ChannelPrinter printer;
  std::string failure;
  ASSERT_TRUE(printer.print(pageJob(8), failure)) << failure;
  // The held printout goes out with the next print, so the page ends up with 8, 9 and 10, and its
  // title spans the first to the last.
  ASSERT_TRUE(printer.hold(pageJob(9)));
  ASSERT_TRUE(printer.print(pageJob(10), failure)) << failure;
  const std::string page = readHostFile("class.html");
  EXPECT_NE(page.find("<title>MAZELOGRAF nr 8 to 10</title>"), std::string::npos);
  for (const char* number : {"8", "9", "10"}) {
    // Each puzzle must appear once and be linked once; a write that repeated the earlier puzzles
    // behind the old ones would count 8 twice.
    EXPECT_EQ(count(page, std::string("data-number=\"") + number + "\""), 1u);
    EXPECT_EQ(count(page, std::string("href=\"#puzzle-") + number + "\""), 1u);
  }
  // No key choice is made here, unlike the channel with the key off above, and each of the three
  // puzzles gets its button.
  EXPECT_EQ(count(page, ">Show the answers</button>"), 3u);

  // The rename puts a different file under the page's name, instead of changing the bytes of the
  // one this run wrote. The next print must then fail, name the path and leave the other page as
  // it is.
  const std::filesystem::path other = host("other.html");
  writeHostFile("other.html", "another run's page");
  std::filesystem::rename(other, host("class.html"));
  EXPECT_FALSE(printer.print(pageJob(11), failure));
  EXPECT_NE(failure.find(host("class.html").string()), std::string::npos) << failure;
  EXPECT_EQ(readHostFile("class.html"), "another run's page");
}

TEST_F(WebPageDeliveryTest, NamesEachControlCharacterOnStderrAsThePageIsWritten) {
  platform::PrintJob job = pageJob(6);
  // The literal is split because a hex escape takes in every hex digit that follows: "\x02B" would
  // be the one character 0x2B, a plus sign.
  job.page.words[0].text =
      "A\x02"
      "B";
  const platform::PrinterChannel channel{host("page-%n.html").string(), PrinterKind::webPage};
  std::string failure;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(platform::deliverPrintout(channel, job, failure)) << failure;
  // The whole output is compared, so there is exactly one note, and the word quoted in it already
  // has the replacement in place of the raw character.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "mazelograf: web page: nr 6 word \"A\uFFFD"
            "B\": control character U+0002 written as "
            "U+FFFD\n");
  EXPECT_NE(readHostFile("page-6.html")
                .find("A\uFFFD"
                      "B"),
            std::string::npos);
}

TEST_F(WebPageDeliveryTest, AChannelThatMayNotNameControlCharactersStillWritesThemAsU_FFFD) {
  platform::PrintJob job = pageJob(6);
  // Here the escape ends by itself, as "[" is no hex digit. Only the ESC character is replaced;
  // the "[2JB" after it stays on the page as plain text.
  job.page.words[0].text = "A\x1b[2JB";
  platform::PrinterChannel channel{host("page-%n.html").string(), PrinterKind::webPage};
  // This silences the note on stderr only; the replacement in the page does not depend on it.
  channel.namesControlCharacters = false;
  std::string failure;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(platform::deliverPrintout(channel, job, failure)) << failure;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(readHostFile("page-6.html").find("A\uFFFD[2JB"), std::string::npos);
}

// Only a stderr that is the menus' terminal keeps the notes back; one sent elsewhere gets them.
TEST_F(WebPageDeliveryTest, TheMenusNameControlCharactersWhereStderrIsNoTerminal) {
  setenv("MAZELOGRAF_PRINTER", host("class.html").string().c_str(), 1);
  platform::ChannelPrinter printer(true);
  platform::PrintJob job = pageJob(6);
  job.page.words[0].text = "A\x1b[2JB";
  std::string failure;
  // Capturing sends stderr to a file, so it is no terminal during the print even when the tests
  // are started from one.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(printer.print(job, failure)) << failure;
  EXPECT_NE(testing::internal::GetCapturedStderr().find("control character U+001B"),
            std::string::npos);
}

}  // namespace
