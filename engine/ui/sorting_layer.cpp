/*
 * Holds one program-wide list of named layers, where the place in the list is the draw order and a
 * counter hands out the ids. Lookups scan the list from the front.
 */
#include "engine/ui/sorting_layer.h"

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

struct Layer {
    int id;
    std::string name;
};

// Built on first use, so it is ready even for calls made during static initialisation.
std::vector<Layer>& Layers() {
    static std::vector<Layer> layers{{0, "Default"}};
    return layers;
}

int nextId = 1;

// List and counter go back together; resetting only one would let ids repeat or skip.
const bool kReset = ResetRegistry::Register([] {
    Layers() = {{0, "Default"}};
    nextId = 1;
});

}  // namespace

int SortingLayer::Add(std::string name) {
    (void)kReset;
    // A known name returns before the counter moves, so adding it again uses up no id.
    const int existing = NameToID(name);
    if (existing >= 0) return existing;
    Layers().push_back({nextId, std::move(name)});
    return nextId++;
}

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& layer : Layers())
        if (layer.name == name) return layer.id;
    return -1;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& layer : Layers())
        if (layer.id == id) return layer.name;
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    return 0;
}

bool SortingLayer::IsValid(int id) { return !IDToName(id).empty(); }

std::vector<std::string> SortingLayer::layers() {
    std::vector<std::string> names;
    for (const auto& layer : Layers()) names.push_back(layer.name);
    return names;
}

}  // namespace engine
