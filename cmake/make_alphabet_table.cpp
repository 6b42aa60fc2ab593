// Writes the table of alphabets that subjects can be written in, at build time, from the
// exemplar characters that ICU's locale data (CLDR) give for each language: their capitals in the
// language's own order, with the small letter of each. The choices of this reviewed table are the
// letters it takes out of CLDR's set or adds to it; everything else comes from the data.
// Usage: make_alphabet_table OUTPUT

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ulocdata.h>
#include <unicode/unistr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Review {
  const char* code;
  // Small letters of CLDR's standard set that the language's schools do not teach as letters of
  // their own, with why.
  const char* takenOut;
  const char* whyTakenOut;
  // Small letters the schools teach that CLDR counts only as auxiliary.
  const char* added;
  const char* whyAdded;
};

// CLDR's sets also hold sequences (Czech "ch", Hungarian "dzs"); a cell holds one character, so
// sequences are always left out and not listed here.
const Review reviews[] = {
    {"de", "ß", "ß is written SS in capitals", "", ""},
    {"es", "áéíóúü", "accents over vowels are left out in a grid", "", ""},
    {"da", "", "", "", ""},
    {"nb", "àéòóô", "accents are left out in a grid", "", ""},
    {"sv", "àé", "accents are left out in a grid", "", ""},
    {"fi", "šž", "loanword letters, written S and Z", "", ""},
    {"is", "", "", "", ""},
    {"pl", "", "", "", ""},
    {"cs", "", "", "", ""},
    {"sk", "", "", "", ""},
    {"hu", "", "", "qwxy", "letters of the school alphabet"},
    {"ro", "", "", "", ""},
    {"hr", "", "", "", ""},
    {"sl", "", "", "", ""},
    {"tr", "", "", "", ""},
    {"lt", "", "", "", ""},
    {"lv", "", "", "", ""},
    {"et", "", "", "", ""},
    {"el", "άέήίόύώΐΰϊϋς", "tonos and dialytika are left out in capitals; ς is written Σ", "", ""},
    {"ru", "", "", "", ""},
    {"uk", "ʼ", "the apostrophe is a sign, not a letter", "", ""},
    {"bg", "", "", "", ""},
    {"sr", "", "", "", ""},
};

void fail(const std::string& what) {
  std::cerr << "make_alphabet_table: " << what << '\n';
  std::exit(1);
}

std::vector<UChar32> characters(const icu::UnicodeString& text) {
  std::vector<UChar32> found;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
    found.push_back(text.char32At(i));
  return found;
}

// The single characters of CLDR's standard exemplar set of the language.
std::vector<UChar32> exemplars(const char* code) {
  UErrorCode status = U_ZERO_ERROR;
  ULocaleData* data = ulocdata_open(code, &status);
  USet* set = ulocdata_getExemplarSet(data, nullptr, 0, ULOCDATA_ES_STANDARD, &status);
  if (U_FAILURE(status)) fail(std::string("no exemplar set for ") + code);
  std::vector<UChar32> found;
  const int32_t items = uset_getItemCount(set);
  for (int32_t i = 0; i < items; ++i) {
    UChar32 first = 0;
    UChar32 last = 0;
    const int32_t sequenceLength = uset_getItem(set, i, &first, &last, nullptr, 0, &status);
    status = U_ZERO_ERROR;
    if (sequenceLength != 0) continue;
    for (UChar32 c = first; c <= last; ++c) found.push_back(c);
  }
  uset_close(set);
  ulocdata_close(data);
  return found;
}

bool contains(const std::vector<UChar32>& list, UChar32 c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

struct Letters {
  std::vector<UChar32> capitals;
  std::vector<UChar32> smalls;
  std::vector<UChar32> takenOutUppers;
  std::vector<UChar32> takenOutCapitals;
};

// The capital of the alphabet that a letter taken out is written as in the language's capitals
// (Greek ά as Α, ς as Σ; Spanish á as A), or U+FFFD when that is none or more than one (ß).
UChar32 writtenAsCapital(UChar32 takenOut, const icu::Locale& locale,
                         const std::vector<UChar32>& capitals) {
  constexpr UChar32 none = 0xFFFD;
  icu::UnicodeString capital(takenOut);
  capital.toUpper(locale);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* decomposition = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) fail("no canonical decomposition");
  std::vector<UChar32> base;
  for (const UChar32 c : characters(decomposition->normalize(capital, status))) {
    if (u_charType(c) != U_NON_SPACING_MARK) base.push_back(c);
  }
  if (U_FAILURE(status) || base.size() != 1 || !contains(capitals, base[0])) return none;
  return base[0];
}

// The capital form of a letter taken out (Ά of ά, É of é), which a keyboard types with Caps Lock:
// U+FFFD when it has none of its own (ß, ΐ) or it is a letter of the alphabet (Σ of ς). Greek's
// own upcasing drops the tonos, so the form is Unicode's, not the language's.
UChar32 upperForm(UChar32 takenOut, const std::vector<UChar32>& capitals) {
  const UChar32 upper = u_toupper(takenOut);
  return upper == takenOut || contains(capitals, upper) ? 0xFFFD : upper;
}

Letters lettersOf(const Review& review) {
  const icu::Locale locale(review.code);
  const auto out = characters(icu::UnicodeString::fromUTF8(review.takenOut));
  std::vector<UChar32> smalls = exemplars(review.code);
  for (const UChar32 c : out) {
    if (!contains(smalls, c))
      fail(std::string(review.code) + ": a letter taken out is not in CLDR's set");
  }
  std::erase_if(smalls, [&](UChar32 c) { return contains(out, c); });
  for (const UChar32 c : characters(icu::UnicodeString::fromUTF8(review.added))) {
    if (contains(smalls, c)) fail(std::string(review.code) + ": an added letter is already there");
    smalls.push_back(c);
  }
  Letters letters;
  for (const UChar32 small : smalls) {
    icu::UnicodeString capital(small);
    capital.toUpper(locale);
    const auto capitalCharacters = characters(capital);
    if (capitalCharacters.size() != 1)
      fail(std::string(review.code) + ": a capital of two characters");
    if (contains(letters.capitals, capitalCharacters[0])) {
      // Turkish lists İ itself beside i.
      if (u_isupper(small) || u_isupper(letters.capitals.back())) continue;
      fail(std::string(review.code) + ": two smalls, one capital");
    }
    letters.capitals.push_back(capitalCharacters[0]);
  }
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status)) fail(std::string("no collation for ") + review.code);
  std::stable_sort(letters.capitals.begin(), letters.capitals.end(), [&](UChar32 a, UChar32 b) {
    UErrorCode compareStatus = U_ZERO_ERROR;
    return collator->compare(icu::UnicodeString(a), icu::UnicodeString(b), compareStatus) < 0;
  });
  for (const UChar32 capital : letters.capitals) {
    icu::UnicodeString small(capital);
    small.toLower(locale);
    const auto smallCharacters = characters(small);
    if (smallCharacters.size() != 1) fail(std::string(review.code) + ": a small of two characters");
    letters.smalls.push_back(smallCharacters[0]);
  }
  if (letters.capitals.size() > 64) fail(std::string(review.code) + ": more than 64 letters");
  for (const UChar32 c : out) {
    letters.takenOutUppers.push_back(upperForm(c, letters.capitals));
    letters.takenOutCapitals.push_back(writtenAsCapital(c, locale, letters.capitals));
  }
  return letters;
}

std::string literal(const std::vector<UChar32>& text) {
  std::string out = "U\"";
  char buffer[16];
  for (const UChar32 c : text) {
    std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(c));
    out += buffer;
  }
  return out + "\"";
}

std::string literal(const char* utf8) {
  return literal(characters(icu::UnicodeString::fromUTF8(utf8)));
}

std::string quoted(const std::string& utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string englishName(const char* code) {
  icu::UnicodeString name;
  icu::Locale(code).getDisplayLanguage(icu::Locale::getEnglish(), name);
  std::string utf8;
  name.toUTF8String(utf8);
  return utf8;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) fail("usage: make_alphabet_table OUTPUT");
  std::ofstream out(argv[1]);
  out << "// Made by make_alphabet_table from ICU's locale data (CLDR, under the Unicode "
         "licence).\n"
         "// Code, English name, capitals in the language's order, their small letters, the\n"
         "// letters taken out of CLDR's set, their capital forms, the capital each is written\n"
         "// as, and why, the letters added and why.\n";
  for (const Review& review : reviews) {
    const Letters letters = lettersOf(review);
    out << "{" << quoted(review.code) << ", " << quoted(englishName(review.code)) << ", "
        << literal(letters.capitals) << ", " << literal(letters.smalls) << ", "
        << literal(review.takenOut) << ", " << literal(letters.takenOutUppers) << ", "
        << literal(letters.takenOutCapitals) << ", " << quoted(review.whyTakenOut) << ", "
        << literal(review.added) << ", " << quoted(review.whyAdded) << "},\n";
  }
  if (!out.flush()) fail(std::string("cannot write ") + argv[1]);
  return 0;
}
