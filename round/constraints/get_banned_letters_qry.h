#pragma once

#include <vector>

namespace lexiburst {

// The active level's banned letters, lower-cased; only letters that fit one
// byte can appear in a tile's text. None without the constraint.
struct GetBannedLettersQry {
    static std::vector<char> Execute();
};

}  // namespace lexiburst
