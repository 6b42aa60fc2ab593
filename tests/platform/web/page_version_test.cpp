// The page names the program that made it with the version that --version prints, so that a new
// project version reaches the page too.

#include <gtest/gtest.h>

#include <string>

#include "platform/web/web_page.h"

namespace {

TEST(PageVersionTest, ThePageNamesTheProjectVersion) {
  const std::string page = platform::webPage({}, {});
  EXPECT_NE(page.find("<meta name=\"generator\" content=\"MAZELOGRAF " MAZELOGRAF_VERSION "\">"),
            std::string::npos)
      << page.substr(0, 400);
  EXPECT_EQ(page.find("{{version}}"), std::string::npos);
}

}  // namespace
