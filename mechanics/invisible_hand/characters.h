#pragma once

#include <array>

namespace lexiburst {

// The letters a to z, lower case.
struct Characters {
    static constexpr std::array<char, 26> All = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                                                 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};
};

}  // namespace lexiburst
