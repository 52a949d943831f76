/*
 * Fills a dropdown with placement ids and keeps its choice in a stored setting. Init needs the
 * widget Awake finds or adds: without one it only drops the previous subscription and returns.
 * Init reads the setting once, and the handler it subscribes writes it on later changes.
 */
#include "sdk/ads/debug/debug_screen_ad_placements_dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/dropdown.h"
#include "sdk/ads/core/units/placements.h"

namespace bfn {

void DebugScreenAdPlacementsDropdown::Awake() {
    if (dropdown) return;
    dropdown = sceneObject()->GetComponent<engine::Dropdown>();
    if (!dropdown) dropdown = sceneObject()->AddComponent<engine::Dropdown>();
}

std::string DebugScreenAdPlacementsDropdown::SelectedPlacement() const {
    const engine::Dropdown* widget = dropdown.Get();
    return widget ? widget->selectedText() : std::string();
}

void DebugScreenAdPlacementsDropdown::Init(std::vector<std::string> placementIds,
                                           const std::string& preselectedPlacementPrefsKey) {
    changed.Reset();
    engine::Dropdown* widget = dropdown.Get();
    if (!widget) return;
    const auto always = std::find(placementIds.begin(), placementIds.end(), Placements::InterstitialAlwaysShow.Id);
    // Moves that one id and keeps the order of the others: a, b, always becomes always, a, b.
    if (always != placementIds.end()) std::rotate(placementIds.begin(), always, always + 1);

    const std::string stored = engine::StoredSettings::GetString(preselectedPlacementPrefsKey, "");
    const auto found = std::find(placementIds.begin(), placementIds.end(), stored);
    const int index = found == placementIds.end() ? 0 : static_cast<int>(found - placementIds.begin());
    widget->SetOptions(std::move(placementIds));
    // Set silently and before the handler is added, so restoring a choice does not write it back
    // to the setting.
    widget->SetValueWithoutNotify(index);

    // The key is captured by value, since the handler outlives this call and the caller's string.
    changed = widget->onValueChanged.Add([ref = engine::Ref<engine::Dropdown>(widget), preselectedPlacementPrefsKey](int) {
        const engine::Dropdown* changedWidget = ref.Get();
        if (!changedWidget) return;
        engine::StoredSettings::SetString(preselectedPlacementPrefsKey, changedWidget->selectedText());
        engine::StoredSettings::Save();
    });
}

}  // namespace bfn
