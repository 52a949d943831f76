#pragma once

#include <string>

namespace lexiburst::test {

// The text packed as one gzip member, as servers and packaged files send it.
std::string Gzip(const std::string& plain);

}  // namespace lexiburst::test
