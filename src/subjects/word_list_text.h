#pragma once
// The bytes of a word list file as UTF-8 text: in the encoding named, or else in the one that its
// byte-order mark shows, or that the places of its NUL bytes show (UTF-16 and UTF-32 without a
// mark), or else in UTF-8.

#include <string>
#include <string_view>

struct WordListText {
  std::string text;      // UTF-8, without a byte-order mark
  std::string encoding;  // read or tried as: "UTF-8", "UTF-16LE", "UTF-32BE", ..., or the one named
  bool toldByNuls = false;  // the encoding was found by the NUL bytes alone
  int badLine = 0;          // the number, from 1, of the first line not in the encoding; 0 if none
};

// `encoding` is empty, or a name that ICU knows.
WordListText readWordListText(std::string_view bytes, std::string_view encoding);
