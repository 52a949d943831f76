#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

namespace bfn::flow {

struct Misc {
    // Whether any of the strings is none (std::nullopt) or empty.
    static bool IsAnyNullOrEmpty(std::initializer_list<std::optional<std::string_view>> strings);
};

}  // namespace bfn::flow
