// The composed printout on its way through the printer channel: both character sets keep the
// line ends and the form feed, and a printer command that fails is reported.

#include <string>

#include "layout_fixture.h"
#include "platform/print_channel/printer_channel.h"
#include "settings/settings.h"

namespace {

class PrinterDeliveryTest : public LayoutTest {
 protected:
  std::string deliveredThrough(platform::PrinterChannel channel) {
    printLines();
    std::string failure;
    EXPECT_TRUE(platform::deliverPrintout(channel, textJob(), failure)) << failure;
    return readDataFile("printout.txt");
  }
  platform::PrintJob textJob() const {
    platform::PrintJob job;
    job.text = fake.printed;
    return job;
  }
  std::string printoutFile() const { return dataFile("printout.txt").string(); }
};

TEST_F(PrinterDeliveryTest, Cp437GoesOutByteForByte) {
  EXPECT_EQ(deliveredThrough({printoutFile(), platform::PrinterKind::textFile, true}),
            fake.printed);
}

TEST_F(PrinterDeliveryTest, Utf8TurnsTheFrameIntoBoxDrawingCharacters) {
  const std::string delivered =
      deliveredThrough({printoutFile(), platform::PrinterKind::textFile, false});
  const std::string margin(28, ' ');
  std::string top = margin + "\u250C";
  for (int i = 0; i < 25; ++i) top += "\u2500";
  top += "\u2510\r\n";
  EXPECT_NE(delivered.find(top), std::string::npos);
  EXPECT_NE(delivered.find(margin + "\u2502 A P P L E R A I S I N B \u2502\r\n"),
            std::string::npos);
  // 78 frame characters of one byte each become three bytes each; nothing else changes.
  EXPECT_EQ(delivered.size(), fake.printed.size() + 2 * 78);
  EXPECT_EQ(delivered.substr(delivered.size() - 3), "\x0C\r\n");
}

// A form-feed code from 128 up is a control byte of the printer, not a character of the text.
TEST_F(PrinterDeliveryTest, Utf8KeepsAFormFeedCodeAbove127AsItStands) {
  settings.formFeedCode = 140;
  settings.paperLength = 26;  // one page break and the closing form feed
  const std::string delivered =
      deliveredThrough({printoutFile(), platform::PrinterKind::textFile, false});
  EXPECT_EQ(delivered.size(), fake.printed.size() + 2 * 78);
  const std::string formFeedLine = "\r\n\x8C\r\n";
  const std::size_t pageBreak = delivered.find(formFeedLine);
  ASSERT_NE(pageBreak, std::string::npos);
  EXPECT_EQ(delivered.find(formFeedLine, pageBreak + 1), delivered.size() - formFeedLine.size());
}

TEST_F(PrinterDeliveryTest, CommandTakesThePrintoutAsOneJob) {
  EXPECT_EQ(
      deliveredThrough({"cat > '" + printoutFile() + "'", platform::PrinterKind::command, true}),
      fake.printed);
}

TEST_F(PrinterDeliveryTest, FailingCommandIsReported) {
  printLines();
  std::string failure;
  EXPECT_FALSE(platform::deliverPrintout({"exit 3", platform::PrinterKind::command, false},
                                         textJob(), failure));
  EXPECT_NE(failure.find('3'), std::string::npos) << failure;
}

}  // namespace
