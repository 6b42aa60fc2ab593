#pragma once
// A stable sort of the slots 1 to count of a fixed table that allocates nothing on the heap: the
// slot numbers are sorted with the original position as the last key, then the records are moved
// into place.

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

namespace slot_sort {

// The top 16 bits of a key, which the counting passes sort by.
inline int topBits(std::uint64_t key) { return static_cast<int>(key >> 48); }

// Sorts slots 1 to count stably by one byte of their keys, through `spare`.
template <std::size_t Size>
void countingPass(std::array<std::int16_t, Size>& slots, std::array<std::int16_t, Size>& spare,
                  const std::array<std::uint64_t, Size>& keys, int count, int shift) {
  std::array<int, 257> starts{};
  for (int p = 1; p <= count; ++p) ++starts[(keys[slots[p]] >> shift & 0xFF) + 1];
  for (int b = 1; b <= 256; ++b) starts[b] += starts[b - 1];
  for (int p = 1; p <= count; ++p) spare[++starts[keys[slots[p]] >> shift & 0xFF]] = slots[p];
  std::copy(spare.begin() + 1, spare.begin() + count + 1, slots.begin() + 1);
}

// Sorts slots `first` to `last`: a few (the candidates of a small grid, the records of most
// groups that share their top bits) by insertion, which takes fewer steps there.
template <std::size_t Size, typename Before>
void sortRange(std::array<std::int16_t, Size>& slots, int first, int last, Before before) {
  constexpr int fewSlots = 32;
  if (last - first >= fewSlots) {
    std::sort(slots.begin() + first, slots.begin() + last + 1, before);
    return;
  }
  for (int p = first + 1; p <= last; ++p) {
    const std::int16_t slot = slots[p];
    int q = p;
    for (; q > first && before(slot, slots[q - 1]); --q) slots[q] = slots[q - 1];
    slots[q] = slot;
  }
}

// Moves the records so that position p holds the one from slot slots[p], following each cycle of
// the permutation with one record held aside.
template <typename Record, std::size_t Size>
void permute(std::array<Record, Size>& table, std::array<std::int16_t, Size>& slots, int count) {
  for (int p = 1; p <= count; ++p) {
    if (slots[p] == p) continue;
    Record held = table[p];
    for (int q = p;;) {
      const int from = slots[q];
      slots[q] = static_cast<std::int16_t>(q);
      if (from == p) {
        table[q] = held;
        break;
      }
      table[q] = table[from];
      q = from;
    }
  }
}

}  // namespace slot_sort

// `key` gives each record a number that orders as `order` does wherever the numbers differ, so
// that most comparisons take a number each; `order` compares two records three-way (negative,
// zero, positive or an ordering) where they are equal. Two counting passes sort by the key's top
// 16 bits (for the keys here, the length or first character and the next one); only the records
// that share them are compared.
template <typename Record, std::size_t Size, typename Key, typename Order>
void sortSlots(std::array<Record, Size>& table, int count, Key key, Order order) {
  std::array<std::int16_t, Size> slots, spare;
  std::array<std::uint64_t, Size> keys;
  for (int slot = 1; slot <= count; ++slot) {
    slots[slot] = static_cast<std::int16_t>(slot);
    keys[slot] = key(table[slot]);
  }
  const auto before = [&](std::int16_t a, std::int16_t b) {
    if (keys[a] != keys[b]) return keys[a] < keys[b];
    const auto comparison = order(table[a], table[b]);
    return comparison != 0 ? comparison < 0 : a < b;
  };
  // A few records are sorted as quickly by comparisons alone.
  constexpr int fewRecords = 32;
  if (count <= fewRecords) {
    slot_sort::sortRange(slots, 1, count, before);
  } else {
    slot_sort::countingPass(slots, spare, keys, count, 48);
    slot_sort::countingPass(slots, spare, keys, count, 56);
    for (int first = 1, last = 1; first <= count; first = last) {
      while (last <= count &&
             slot_sort::topBits(keys[slots[last]]) == slot_sort::topBits(keys[slots[first]]))
        ++last;
      slot_sort::sortRange(slots, first, last - 1, before);
    }
  }
  slot_sort::permute(table, slots, count);
}
