// Without the printing module, every printout that needs it fails with a reason that names the
// module's file, and the text destinations go on without it. (This test program has no module
// file beside it, so clearing the linked one leaves none to load.)

#include "platform/print_channel/printing_module.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/print_channel/printer_channel.h"
#include "support/temporary_drive.h"

namespace {

using platform::PrinterChannel;
using platform::PrinterKind;

class PrintingModuleTest : public TemporaryDrive {
 protected:
  void SetUp() override {
    TemporaryDrive::SetUp();
    platform::printingModuleState = {};
  }
  void TearDown() override {
    platform::printingModuleState = linked_;
    TemporaryDrive::TearDown();
  }
  static platform::PrintJob job() {
    platform::PrintJob job;
    job.puzzleNumber = 3;
    job.text = "a printout\r\n";
    return job;
  }

 private:
  const platform::PrintingModuleState linked_ = platform::printingModuleState;
};

TEST_F(PrintingModuleTest, APrintoutThatNeedsTheMissingModuleFailsNamingItsFile) {
  const PrinterChannel needers[] = {
      {host("puzzle.pdf").string(), PrinterKind::pdfFile},
      {"office", PrinterKind::queue},
      {"", PrinterKind::queue},
      {"mazelograf-printout.txt", PrinterKind::systemDefault},
  };
  for (const PrinterChannel& channel : needers) {
    SCOPED_TRACE(channel.destination);
    std::string failure;
    EXPECT_FALSE(platform::deliverPrintout(channel, job(), failure));
    EXPECT_NE(failure.find(platform::printingModuleFile), std::string::npos) << failure;
  }
  EXPECT_EQ(listing(), "");
}

TEST_F(PrintingModuleTest, TextPrintoutsNeedNoModule) {
  std::string failure;
  EXPECT_TRUE(
      platform::deliverPrintout({host("out.txt").string(), PrinterKind::textFile}, job(), failure))
      << failure;
  EXPECT_TRUE(platform::deliverPrintout({"cat >/dev/null", PrinterKind::command}, job(), failure))
      << failure;
  EXPECT_EQ(readHostFile("out.txt"), "a printout\r\n");
  EXPECT_EQ(platform::printingModuleState.loaded, nullptr);
}

}  // namespace
