#pragma once

#include <string_view>

#include "foundation/persistence/save_files.h"

namespace lexiburst {

struct EconomyConstants {
    // The coin currency, and the currency of a display that names none.
    static constexpr std::string_view Currency_Coin = "coins";
    // The visual database of the currencies' looks.
    static constexpr std::string_view VisualDataBaseKey_Currency = "currency";
    static constexpr std::string_view DataDirectoryPath = SaveFiles::Economy.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::Economy.fileName;
};

}  // namespace lexiburst
