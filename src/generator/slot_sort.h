#pragma once
// A stable sort of the slots 1 to count of a fixed table that allocates nothing: the slot numbers
// are sorted with the original position as the last key, then the records are moved once.

#include <algorithm>
#include <array>
#include <cstdint>

template <typename Record, std::size_t Size, typename Before>
void sortSlots(std::array<Record, Size>& table, int count, Before before) {
  static std::array<std::int16_t, Size> order;
  static std::array<Record, Size> sorted;
  for (int slot = 1; slot <= count; ++slot) order[slot] = static_cast<std::int16_t>(slot);
  std::sort(order.begin() + 1, order.begin() + count + 1, [&](std::int16_t a, std::int16_t b) {
    if (before(table[a], table[b])) return true;
    if (before(table[b], table[a])) return false;
    return a < b;
  });
  for (int slot = 1; slot <= count; ++slot) sorted[slot] = table[order[slot]];
  std::copy(sorted.begin() + 1, sorted.begin() + count + 1, table.begin() + 1);
}
