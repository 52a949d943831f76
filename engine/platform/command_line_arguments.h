#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The value of the launch argument `name` given as "--name value" or
// "--name=value". A flag given without a value ("--name" last, or followed
// by another "--" argument) has the empty value; an absent one has none.
// When a name is given twice the later one counts. Arguments after a bare
// "--" are not options.
std::optional<std::string> FindCommandLineArgument(const std::vector<std::string>& args, std::string_view name);

}  // namespace engine
