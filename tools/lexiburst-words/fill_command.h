#pragma once

#include <cstdint>
#include <string>

namespace lexiburst {

struct FillOptions {
    std::string dictPath;
    // An "invisibleHandConfig" object; empty for the default rules.
    std::string configPath;
    int rows = 0;
    int columns = 0;
    // The top rows that wait for letters; the rest get weighted letters first.
    int emptyRows = -1;
    std::int32_t seed = 0;
};

// Fills a board with the invisible hand's letter search and prints the
// grid, each cell's rule source ("-" for none), the words made and the
// milliseconds the search took. Returns the exit code.
int FillCommand(const FillOptions& options);

}  // namespace lexiburst
