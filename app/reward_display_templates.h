#pragma once

#include <memory>

namespace lexiburst {
struct RewardDisplayFactory;
}

namespace lexiburst::app {

// The view templates of the three reward kinds, drawn with the game's own
// sprites: the coin pile with "+N", the infinite heart and the boost icon
// with their minutes. Each carries a sparkle burst that only the
// reward-earned popup shows.
std::shared_ptr<RewardDisplayFactory> MakeRewardDisplayFactory();

}  // namespace lexiburst::app
