// Encodings by name: known or not, and a conversion that stops at the first bytes not of the
// encoding instead of putting a replacement character in their place.

#include "platform/unicode/encodings.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace platform {
namespace {

TEST(Encodings, OnlyNamesOfEncodingsAreKnown) {
  EXPECT_TRUE(encodingKnown("windows-1252"));
  EXPECT_TRUE(encodingKnown("ISO-8859-1"));
  EXPECT_TRUE(encodingKnown("utf-16le"));
  EXPECT_FALSE(encodingKnown(""));  // not the system's default
  EXPECT_FALSE(encodingKnown("no-such-encoding"));
}

TEST(Encodings, AConversionStopsAtTheFirstBytesNotOfTheEncoding) {
  struct Case {
    std::string_view bytes;
    std::string_view encoding;
    std::string utf8;
    bool whole;
  };
  const Case cases[] = {
      {"CR\xC8ME", "windows-1252", "CRÈME", true},
      {"a\x80z", "US-ASCII", "a", false},
      {"OK\n\xC3(", "UTF-8", "OK\n", false},
      {"\x41\x00\x42"sv, "UTF-16LE", "A", false},  // half a unit at the end
      {"x", "no-such-encoding", "", false},
  };
  for (const Case& c : cases) {
    const ConvertedText converted = convertToUtf8(c.bytes, c.encoding);
    EXPECT_EQ(converted.utf8, c.utf8) << c.encoding;
    EXPECT_EQ(converted.whole, c.whole) << c.encoding;
  }
}

}  // namespace
}  // namespace platform
