// The paper size of PDF pages: PAPERSIZE when libpaper knows it; an unknown or empty one counts
// as no choice, so the system's paper file decides.

#include "platform/print_module/paper_size.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "support/temporary_drive.h"

namespace {

class PaperSizeTest : public TemporaryDrive {
 protected:
  void SetUp() override {
    TemporaryDrive::SetUp();
    writeHostFile("papersize", "a5\n");
    setenv("PAPERCONF", host("papersize").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("PAPERCONF");
    unsetenv("PAPERSIZE");
    TemporaryDrive::TearDown();
  }
};

struct PaperCase {
  const char* papersize;  // nullptr: unset
  double width, height;
};

TEST_F(PaperSizeTest, AnUnknownOrEmptyPapersizeGivesTheSystemsSize) {
  const PaperCase cases[] = {
      {"a4", 595.0, 842.0}, {"letter", 612.0, 792.0}, {"bogus", 419.5, 595.3},
      {"", 419.5, 595.3},   {nullptr, 419.5, 595.3},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(c.papersize ? c.papersize : "(unset)");
    if (c.papersize) {
      setenv("PAPERSIZE", c.papersize, 1);
    } else {
      unsetenv("PAPERSIZE");
    }
    const platform::PaperSize size = platform::systemPaperSize();
    EXPECT_NEAR(size.width, c.width, 1.0);
    EXPECT_NEAR(size.height, c.height, 1.0);
    if (c.papersize) {
      EXPECT_STREQ(getenv("PAPERSIZE"), c.papersize);
    }
  }
}

}  // namespace
