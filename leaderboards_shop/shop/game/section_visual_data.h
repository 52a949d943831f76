#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace lexiburst {

class ShopItemUI;

// How one catalogue section, chosen by its title, is drawn: its card
// template, header font, whether its cards sit in a grid, and whether the
// section shows at all.
struct SectionVisualData {
    std::string sectionLabel;
    // Makes one card under the given parent.
    std::function<ShopItemUI*(engine::SceneObject* parent)> itemPrefab;
    std::string fontMaterial;
    bool useGridLayout = false;
    // Makes a grid under the given parent and answers its object.
    std::function<engine::SceneObject*(engine::SceneObject* parent)> gridLayoutPrefab;
    bool sectionIsVisible = true;
};

}  // namespace lexiburst
