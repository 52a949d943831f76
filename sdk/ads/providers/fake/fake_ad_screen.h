#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bfn {

// The full-screen panel a fake ad is: what it stands for, where it was
// shown, and buttons to close it (with or without the reward) or to click
// it. Its parts are set by its template. Main thread only.
class FakeAdScreen : public engine::Behaviour {
public:
    enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
    using ClickCallback = std::function<void()>;
    using CloseCallback = std::function<void(bool rewarded)>;

    // "Banner", "Interstitial" or "RewardedVideo".
    static const char* AdTypeName(AdType adType);

    engine::Ref<engine::Text> adTypeInfoText;
    engine::Ref<engine::Text> placementInfoText;
    engine::Ref<engine::SceneObject> closeWithNoRewardButton;

    AdType adType = AdType::Interstitial;
    std::string placementName;
    ClickCallback clickCallback;
    CloseCallback closeCallback;

    // An interstitial has no reward to refuse: the no-reward button goes and
    // either close ends the ad alike.
    void SetupForInterstitial(const std::string& placement, ClickCallback onClick, std::function<void()> onClose);
    void SetupForRewardedVideo(const std::string& placement, ClickCallback onClick, CloseCallback onClose);
    // Sets only the kind, the placement and the click action.
    void Setup(AdType type, const std::string& placement, ClickCallback onClick);

    // Bound to the template's buttons. A close runs the close action once
    // and takes the panel down; a later press does nothing.
    void Close() { Finish(true); }
    void CloseWithNoReward() { Finish(false); }
    // The panel stays.
    void AdClicked();

    bool IsClosed() const { return closed; }

protected:
    void Start() override;

private:
    void Finish(bool rewarded);
    void DestroyRoot();

    bool closed = false;
};

}  // namespace bfn
