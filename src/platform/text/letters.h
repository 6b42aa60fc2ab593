#pragma once
// The plain ASCII letters: which a character is, and the capital of a small one.

inline constexpr bool isSmallLetter(char c) { return c >= 'a' && c <= 'z'; }
inline constexpr bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
// The capital of a small letter; any other character as it is.
inline constexpr char upperCaseOf(char c) {
  return isSmallLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
