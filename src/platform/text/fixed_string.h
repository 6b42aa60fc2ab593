/*
 * Holds the characters in an array inside the object with a separate length, so the class itself
 * needs no heap and writes no terminating null. Constructors and assignments end in assign, and
 * both forms of += go through append or push_back, so a few methods keep the length within the
 * capacity. Comparisons and conversions read through view(); array bytes past the length are
 * leftovers and carry no meaning.
 */
#pragma once
// A length-counted string with a fixed capacity. Every assignment and every append cuts the value
// to the capacity, so a stored title, name or word can never outgrow its slot.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t Capacity>
class FixedString {
 public:
  static constexpr std::size_t capacity = Capacity;

  constexpr FixedString() = default;
  constexpr FixedString(std::string_view text) { assign(text); }  // NOLINT: implicit by design
  // The text must be a non-null, null-terminated string, because string_view measures it up to the
  // null.
  constexpr FixedString(const char* text) : FixedString(std::string_view(text)) {}
  FixedString(const std::string& text) : FixedString(std::string_view(text)) {}  // NOLINT
  // Accepts a string of another capacity and cuts it if need be: "crossword" from a FixedString<9>
  // becomes "cross" in a FixedString<5>.
  template <std::size_t Other>
  constexpr FixedString(const FixedString<Other>& other) : FixedString(other.view()) {}

  constexpr FixedString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  constexpr FixedString& operator=(const char* text) { return *this = std::string_view(text); }
  constexpr FixedString& operator=(const std::string& text) {
    return *this = std::string_view(text);
  }
  template <std::size_t Other>
  constexpr FixedString& operator=(const FixedString<Other>& other) {
    return *this = other.view();
  }

  constexpr void assign(std::string_view text) {
    length_ = std::min(text.size(), Capacity);
    std::copy_n(text.data(), length_, chars_.data());
  }
  constexpr void append(std::string_view text) {
    // This cannot wrap below zero, as length_ stays within Capacity. With capacity 8 and "puzzle"
    // stored, room is 2, so appending "box" adds only "bo".
    const std::size_t room = Capacity - length_;
    const std::size_t n = std::min(text.size(), room);
    std::copy_n(text.data(), n, chars_.data() + length_);
    length_ += n;
  }
  constexpr void push_back(char c) {
    // A character that finds the string full is dropped without a sign; callers who care can ask
    // full() first.
    if (length_ < Capacity) chars_[length_++] = c;
  }
  constexpr void pop_back() {
    if (length_ > 0) --length_;
  }
  constexpr void clear() { length_ = 0; }
  // Keeps at most n characters.
  constexpr void truncate(std::size_t n) { length_ = std::min(length_, n); }
  constexpr void erase_front(std::size_t n = 1) {
    // Limiting n first makes too large a count empty the string. The rest then moves towards the
    // start: "mazes" less 2 becomes "zes".
    n = std::min(n, length_);
    std::copy(chars_.begin() + n, chars_.begin() + length_, chars_.begin());
    length_ -= n;
  }

  // The view points into this object, so it must not outlive it, and later changes to the string
  // can show through it.
  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT: implicit by design
  std::string str() const { return std::string(view()); }
  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr bool full() const { return length_ == Capacity; }
  // Indexes are not checked: i must be below size(), and front and back need a string that is not
  // empty.
  constexpr char operator[](std::size_t i) const { return chars_[i]; }
  constexpr char& operator[](std::size_t i) { return chars_[i]; }
  constexpr char front() const { return chars_[0]; }
  constexpr char back() const { return chars_[length_ - 1]; }
  constexpr const char* begin() const { return chars_.data(); }
  constexpr const char* end() const { return chars_.data() + length_; }

  constexpr FixedString& operator+=(std::string_view text) {
    append(text);
    return *this;
  }
  constexpr FixedString& operator+=(char c) {
    push_back(c);
    return *this;
  }

  friend constexpr bool operator==(const FixedString& a, std::string_view b) {
    return a.view() == b;
  }
  friend constexpr auto operator<=>(const FixedString& a, std::string_view b) {
    return a.view() <=> b;
  }
  // Only the contents count, so equal texts compare equal whatever their capacities.
  template <std::size_t Other>
  friend constexpr bool operator==(const FixedString& a, const FixedString<Other>& b) {
    return a.view() == b.view();
  }
  template <std::size_t Other>
  friend constexpr auto operator<=>(const FixedString& a, const FixedString<Other>& b) {
    return a.view() <=> b.view();
  }

 private:
  std::array<char, Capacity> chars_{};
  // Invariant: at most Capacity; only the first length_ characters belong to the value.
  std::size_t length_ = 0;
};

// Concatenation yields a plain std::string; assigning it to a FixedString cuts it.
template <std::size_t N>
std::string operator+(const FixedString<N>& a, std::string_view b) {
  return std::string(a.view()).append(b);
}
template <std::size_t N>
std::string operator+(std::string_view a, const FixedString<N>& b) {
  return std::string(a).append(b.view());
}
template <std::size_t N, std::size_t M>
std::string operator+(const FixedString<N>& a, const FixedString<M>& b) {
  return std::string(a.view()).append(b.view());
}
