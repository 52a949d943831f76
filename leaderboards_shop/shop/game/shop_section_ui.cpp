/*
 * Lays out one shop section and keeps its cards in step with the item list. SetupSection picks the
 * visual data by title, settles the parent the cards go under, then reuses, creates or destroys
 * cards until there is one for each position it can fill. The parent is either the scene's own
 * target or a grid spawned here, and spawnedGridToCleanup remembers which, as only a spawned grid
 * may be destroyed. ClearShopItems takes it all down.
 */
#include "leaderboards_shop/shop/game/shop_section_ui.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/game/shop_item_ui.h"

namespace lexiburst {

void ShopSectionUI::SetupSection(const std::string& title, const std::vector<bfn::liveops::ShopItem>& items,
                                 bfn::ITickableService* tickService,
                                 std::function<void(const bfn::liveops::ShopItem&)> onClick, bool isBrandNew) {
    if (isBrandNew) spawnedShopItems.clear();
    currentSectionVisualData = nullptr;
    for (const auto& option : visualDataOptions) {
        if (option.sectionLabel == title) {
            // Points into visualDataOptions, so it holds only while that vector is unchanged; each
            // set-up looks it up afresh.
            currentSectionVisualData = &option;
            break;
        }
    }
    if (!currentSectionVisualData) {
        engine::Log::Error("[ShopSectionUI] Cannot find visual data for section: " + title);
        return;
    }
    const SectionVisualData& visual = *currentSectionVisualData;
    if (headerTitleText) {
        headerTitleText->text = title;
        if (!visual.fontMaterial.empty()) headerTitleText->font = visual.fontMaterial;
    }

    // A grid from the last set-up stays if this section wants one too, and its cards stay with it.
    const bool keepGrid = spawnedGridToCleanup && visual.useGridLayout && contentParent;
    if (!keepGrid) {
        if (spawnedGridToCleanup && contentParent) engine::Destroy(contentParent.Get());
        if (visual.useGridLayout && visual.gridLayoutPrefab) {
            contentParent = visual.gridLayoutPrefab(targetContentParent.Get());
        } else {
            contentParent = targetContentParent;
        }
        // False when a grid was wanted but has no prefab: the parent is then the scene's target,
        // which must survive.
        spawnedGridToCleanup = visual.useGridLayout && visual.gridLayoutPrefab;
    }

    for (auto& object : objectsToHideWhenSectionIsInvisible) {
        if (object) object->SetActive(visual.sectionIsVisible);
    }

    for (std::size_t i = 0; i < items.size(); ++i) {
        // The slot may hold a card that has since been destroyed; it then reads as null and is
        // filled again in place.
        ShopItemUI* card = i < spawnedShopItems.size() ? spawnedShopItems[i].Get() : nullptr;
        if (!card) {
            if (!visual.itemPrefab) continue;
            card = visual.itemPrefab(contentParent.Get());
            if (!card) continue;
            if (i < spawnedShopItems.size()) {
                spawnedShopItems[i] = card;
            } else {
                spawnedShopItems.push_back(card);
            }
        }
        card->Setup(items[i], tickService, onClick);
    }
    // Surplus cards go from the end: with five cards and three items, the last two are destroyed.
    while (spawnedShopItems.size() > items.size()) {
        if (ShopItemUI* extra = spawnedShopItems.back().Get()) engine::Destroy(extra->sceneObject());
        spawnedShopItems.pop_back();
    }
}

void ShopSectionUI::ClearShopItems() {
    for (auto& card : spawnedShopItems) {
        if (card) engine::Destroy(card->sceneObject());
    }
    spawnedShopItems.clear();
    if (spawnedGridToCleanup && contentParent) engine::Destroy(contentParent.Get());
    // With the parent and flag reset, the next SetupSection chooses its parent anew.
    contentParent = nullptr;
    spawnedGridToCleanup = false;
}

}  // namespace lexiburst
