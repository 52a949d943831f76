#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "leaderboards_shop/shop/game/section_visual_data.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace engine {
class Text;
}

namespace lexiburst {

class ShopItemUI;

// One section of the game's shop: its header and its cards, drawn as the
// visual data of its title says. Cards are reused by position.
class ShopSectionUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> headerTitleText;
    engine::Ref<engine::SceneObject> targetContentParent;
    std::vector<engine::Ref<engine::SceneObject>> objectsToHideWhenSectionIsInvisible;
    std::vector<SectionVisualData> visualDataOptions;

    void SetupSection(const std::string& title, const std::vector<bfn::liveops::ShopItem>& items,
                      bfn::ITickableService* tickService, std::function<void(const bfn::liveops::ShopItem&)> onClick,
                      bool isBrandNew);
    void ClearShopItems();

    const std::vector<engine::Ref<ShopItemUI>>& SpawnedShopItems() const { return spawnedShopItems; }
    engine::SceneObject* ContentParent() const { return contentParent.Get(); }

private:
    const SectionVisualData* currentSectionVisualData = nullptr;
    std::vector<engine::Ref<ShopItemUI>> spawnedShopItems;
    engine::Ref<engine::SceneObject> contentParent;
    bool spawnedGridToCleanup = false;
};

}  // namespace lexiburst
