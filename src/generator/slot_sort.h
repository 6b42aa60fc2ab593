#pragma once
// A stable sort of the slots 1 to count of a fixed table that allocates nothing on the heap: the
// slot numbers are sorted with the original position as the last key, then the records are moved
// once.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

// The first eight characters of a text as one number that orders as the texts do (a shorter
// text as though padded with code 0).
inline std::uint64_t leadingCharacters(std::string_view text) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    key = key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  }
  return key;
}

// `key` gives each record a number that orders as `order` does wherever the numbers differ, so
// that most comparisons take a number each; `order` compares two records three-way (negative,
// zero, positive or an ordering) where they are equal.
template <typename Record, std::size_t Size, typename Key, typename Order>
void sortSlots(std::array<Record, Size>& table, int count, Key key, Order order) {
  std::array<std::int16_t, Size> slots;
  std::array<std::uint64_t, Size> keys;
  std::array<Record, Size> sorted;
  for (int slot = 1; slot <= count; ++slot) {
    slots[slot] = static_cast<std::int16_t>(slot);
    keys[slot] = key(table[slot]);
  }
  std::sort(slots.begin() + 1, slots.begin() + count + 1, [&](std::int16_t a, std::int16_t b) {
    if (keys[a] != keys[b]) return keys[a] < keys[b];
    const auto comparison = order(table[a], table[b]);
    return comparison != 0 ? comparison < 0 : a < b;
  });
  for (int slot = 1; slot <= count; ++slot) sorted[slot] = table[slots[slot]];
  std::copy(sorted.begin() + 1, sorted.begin() + count + 1, table.begin() + 1);
}
