/*
 * Keeps one table of layer names and turns names into layer numbers and bit masks, where layer n
 * is bit n. Lookups scan the table, so a renamed layer is found under its new name at the next
 * call; a reset puts the default names back.
 */
#include "engine/physics2d/layer_mask.h"

#include <array>

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[2] = "Ignore Raycast";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static auto names = DefaultNames();
    return names;
}

const bool kReset = ResetRegistry::Register([] { Names() = DefaultNames(); });

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    (void)kReset;
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return false;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

// Unknown names add no bit. With the default names, "Default" and "UI" give 1 | 32 = 33.
int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (auto name : layerNames) {
        const int layer = NameToLayer(name);
        // The shift is unsigned because layer 31 lands on the sign bit of an int.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::Contains(int mask, int layer) {
    if (layer < 0 || layer >= kLayerCount) return false;
    return (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

}  // namespace engine
