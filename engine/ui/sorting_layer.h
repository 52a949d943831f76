#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, drawn in the order they were added; "Default"
// (id 0) is always there and first.
struct SortingLayer {
    // Adds a layer drawn above all existing ones and returns its id; an
    // existing name returns its id.
    static int Add(std::string name);
    // -1 for an unknown name.
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    // Position in draw order (0 for "Default"); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id);
    static std::vector<std::string> layers();
};

}  // namespace engine
