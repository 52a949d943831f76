#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace bfn::liveops {
class LastingCreative;
class LiveOpsPopupComponent;
}  // namespace bfn::liveops

namespace lexiburst {

// The live-ops lasting offers on the main menu: once the live-ops client
// is up, and again whenever an answer brings lasting offers, it loads them
// and stands each one's icon along the menu's left side, in the order the
// server gives. A tap on an icon shows that offer's popup; an offer whose
// end has come loses its icon at once. Without a live-ops client nothing
// shows.
class LastingOffersMenuCtrl : public engine::Behaviour {
public:
    static constexpr const char* LogTag = "[LiveOpsLasting]";
    static constexpr int IconSortingOrder = 30;
    static constexpr int PopupSortingOrder = 40;
    // Each further icon stands this far below the one before, in reference units.
    static constexpr float IconSpacing = 240.0f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Shown {
        std::shared_ptr<bfn::liveops::LastingCreative> lasting;
        engine::Ref<engine::SceneObject> icon;
        engine::Subscription displayRequested;
        engine::Subscription expired;
    };

    void Load();
    void Replace(std::vector<std::shared_ptr<bfn::liveops::LastingCreative>> lastingCreatives);
    void ShowIcon(std::shared_ptr<bfn::liveops::LastingCreative> lasting, int slot, std::uint64_t generation);
    void TakeDown(const bfn::liveops::LastingCreative& lasting);
    void TakeDownAll();
    void ShowPopup(std::shared_ptr<bfn::liveops::LastingCreative> lasting);

    std::vector<Shown> _shown;
    std::uint64_t _generation = 0;
    bool _popupShowing = false;
    engine::Subscription _available;
    engine::Subscription _popupClosed;
};

}  // namespace lexiburst
