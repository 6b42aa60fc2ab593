/*
 * Turns text such as "E, SE" or "medium" into a set of direction bits. The text is cut at commas,
 * each piece is looked up in one table, and the bits found are joined, so levels and compass names
 * can be mixed: "easy,NE" gives 0x10A.
 */
#include "generator/directions.h"

#include <strings.h>

#include <algorithm>
#include <string>

namespace {

constexpr DirectionSet bit(int direction) { return static_cast<DirectionSet>(1u << direction); }

struct NamedSet {
  const char* name;
  DirectionSet directions;
};

// The compass names in direction order, then the three levels.
constexpr NamedSet namedSets[] = {
    {"E", bit(direction::right)},
    {"SE", bit(direction::downRight)},
    {"S", bit(direction::down)},
    {"SW", bit(direction::downLeft)},
    {"W", bit(direction::left)},
    {"NW", bit(direction::upLeft)},
    {"N", bit(direction::up)},
    {"NE", bit(direction::upRight)},
    {"easy", bit(direction::right) | bit(direction::down)},
    {"medium", bit(direction::right) | bit(direction::down) | bit(direction::downRight) |
                   bit(direction::upRight)},
    {"hard", allDirections},
};

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

DirectionSet namedSet(std::string_view name) {
  // The comparison needs a terminated string, which a piece cut from a longer text is not.
  const std::string wanted(trimmed(name));
  for (const NamedSet& set : namedSets) {
    if (::strcasecmp(set.name, wanted.c_str()) == 0) return set.directions;
  }
  // Every table entry has at least one bit, so 0 can only mean an unknown name.
  return 0;
}

}  // namespace

std::optional<DirectionSet> parseDirectionSet(std::string_view text) {
  DirectionSet directions = 0;
  // Running up to the size itself gives empty text, or the end after a trailing comma, one empty
  // piece, which is rejected.
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const DirectionSet named = namedSet(text.substr(from, comma - from));
    if (named == 0) return std::nullopt;
    directions |= named;
    from = comma + 1;
  }
  return directions;
}
