#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "foundation/enums/enum_utils.h"

namespace lexiburst {

// Compass directions on the board grid. There is deliberately no member 0, so
// an unset or unknown direction never reads as a real one.
enum class Direction : std::int32_t {
    North = 1,
    NorthEast = 2,
    East = 3,
    SouthEast = 4,
    South = 5,
    SouthWest = 6,
    West = 7,
    NorthWest = 8,
};

template <>
struct EnumNames<Direction> {
    static constexpr std::pair<Direction, std::string_view> entries[] = {
        {Direction::North, "North"},         {Direction::NorthEast, "NorthEast"},
        {Direction::East, "East"},           {Direction::SouthEast, "SouthEast"},
        {Direction::South, "South"},         {Direction::SouthWest, "SouthWest"},
        {Direction::West, "West"},           {Direction::NorthWest, "NorthWest"},
    };
};

// One step on the grid; rows grow southward and columns eastward.
struct DirectionStep {
    int row = 0;
    int column = 0;
    constexpr bool operator==(const DirectionStep&) const = default;
};

struct DirectionValues {
    static inline const std::map<Direction, DirectionStep> Directions = {
        {Direction::North, {-1, 0}},  {Direction::NorthEast, {-1, 1}}, {Direction::East, {0, 1}},
        {Direction::SouthEast, {1, 1}}, {Direction::South, {1, 0}},    {Direction::SouthWest, {1, -1}},
        {Direction::West, {0, -1}},   {Direction::NorthWest, {-1, -1}},
    };
};

}  // namespace lexiburst
