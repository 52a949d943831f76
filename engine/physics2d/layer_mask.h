#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers (SceneObject::layer) and masks of them. Layer 0 is
// "Default", 2 is "Ignore Raycast" and 5 is "UI"; the game names the others.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = ~0;

    static int GetMask(std::initializer_list<std::string_view> layerNames);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // False for a layer outside 0..31.
    static bool SetLayerName(int layer, std::string name);
    // Whether the mask holds the layer; never for a layer outside 0..31.
    static bool Contains(int mask, int layer);
};

}  // namespace engine
