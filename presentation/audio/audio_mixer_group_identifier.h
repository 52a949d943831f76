#pragma once

#include <string>

namespace lexiburst {

// Names a group of the game mixer, as the audio manager's outputs know it.
struct AudioMixerGroupIdentifier {
    std::string ID;
};

}  // namespace lexiburst
