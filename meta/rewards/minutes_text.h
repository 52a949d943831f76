#pragma once

#include <string>

namespace lexiburst {

// A length of time as a reward view shows it: "20m".
inline std::string MinutesText(int minutes) { return std::to_string(minutes) + "m"; }

}  // namespace lexiburst
