#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

class ShopSectionUI;
class ShopView;

// What the shop is opened with.
struct ShopPanelData : PanelData {
    bool showCloseButton = false;
    // Runs when the shop closes.
    std::function<void()> hideAction;
};

// How far the shop's panel got with the catalogue.
enum class ShopState { Loading = 0, Loaded = 1, Error = 2 };

// The game's shop panel: one section per catalogue section, one card per
// item, over the shop view on the same object. Every show loads the
// catalogue afresh (the shop controller keeps a whole one).
class ShopUIPanel : public UIPanelCtrl {
public:
    ShopUIPanel();

    // Makes one section under the given parent.
    std::function<ShopSectionUI*(engine::SceneObject* parent)> sectionPrefab;
    engine::Ref<engine::SceneObject> sectionsContainer;
    engine::Ref<engine::SceneObject> errorLoadingStoreContainer;
    engine::Ref<engine::SceneObject> loadingSpinner;
    engine::Ref<engine::SceneObject> defaultBehindPanelInputBlocker;
    engine::Ref<engine::SceneObject> gameplayBehindPanelInputBlocker;

    void Show(std::shared_ptr<PanelData> data, Callback onShowComplete) override;
    void Hide(Callback onHideComplete) override;
    void OnExitPressed() override;

    // Throws std::out_of_range for a value that names no state.
    void SetState(int state);
    ShopState CurrentShopState() const { return currentShopState; }

    engine::Task<> LoadShopAsync(bool freshLoad);
    void FillSections(const nlohmann::ordered_map<std::string, bfn::liveops::ShopSection>& sections);
    void OnItemClicked(const bfn::liveops::ShopItem& item);

    const std::vector<engine::Ref<ShopSectionUI>>& CurrentlySpawnedSections() const { return currentlySpawnedSections; }

    static constexpr const char* LoadedLogLine = "[ShopUIPanel] Shop loaded";

protected:
    void OnInitialise() override;
    void OnDestroy() override;

private:
    ShopView* GetShopView();
    engine::RectTransform* GetSectionsContainerRectTransform();
    void SetupCloseButton(bool showCloseButton);
    void ClearSections();

    engine::Ref<ShopView> shopView;
    std::vector<engine::Ref<ShopSectionUI>> currentlySpawnedSections;
    ShopState currentShopState = ShopState::Loading;
    std::function<void()> onShopHideCompleteAction;
    engine::Subscription _itemClicked;
    engine::Subscription _closeClicked;
};

}  // namespace lexiburst
