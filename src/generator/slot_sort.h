#pragma once
// A stable sort of the slots 1 to count of a fixed table that allocates nothing: the slot numbers
// are sorted with the original position as the last key, then the records are moved once.

#include <algorithm>
#include <array>
#include <cstdint>

// `order` compares two records three-way (negative, zero, positive or an ordering).
template <typename Record, std::size_t Size, typename Order>
void sortSlots(std::array<Record, Size>& table, int count, Order order) {
  static std::array<std::int16_t, Size> slots;
  static std::array<Record, Size> sorted;
  for (int slot = 1; slot <= count; ++slot) slots[slot] = static_cast<std::int16_t>(slot);
  std::sort(slots.begin() + 1, slots.begin() + count + 1, [&](std::int16_t a, std::int16_t b) {
    const auto comparison = order(table[a], table[b]);
    return comparison != 0 ? comparison < 0 : a < b;
  });
  for (int slot = 1; slot <= count; ++slot) sorted[slot] = table[slots[slot]];
  std::copy(sorted.begin() + 1, sorted.begin() + count + 1, table.begin() + 1);
}
