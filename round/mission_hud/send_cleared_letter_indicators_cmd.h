#pragma once

#include <string>

namespace engine {
struct Transform;
}

namespace lexiburst {

// A cleared tile whose letter advances letter missions sends a copy of the
// tile to each such mission's HUD display, which counts down by one when the
// copy lands. Run before the clear adds its progress: a mission the tile
// completes is still open then.
struct SendClearedLetterIndicatorsCmd {
    static void Execute(const engine::Transform& tile, const std::string& letter);
};

}  // namespace lexiburst
