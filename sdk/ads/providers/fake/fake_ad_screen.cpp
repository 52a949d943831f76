/*
 * Models the life of a fake ad as a panel. A setup call stores the kind, placement and actions,
 * Start writes the kind and placement into the labels, and button presses run the stored actions.
 * Setup has to come before Start for the labels to show its values. Both close buttons go through
 * Finish, which runs the close action at most once and then destroys the object tree the panel
 * belongs to.
 */
#include "sdk/ads/providers/fake/fake_ad_screen.h"

#include <exception>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace bfn {

const char* FakeAdScreen::AdTypeName(AdType type) {
    switch (type) {
        case AdType::Banner: return "Banner";
        case AdType::Interstitial: return "Interstitial";
        case AdType::RewardedVideo: return "RewardedVideo";
    }
    return "Unknown";
}

void FakeAdScreen::Setup(AdType type, const std::string& placement, ClickCallback onClick) {
    adType = type;
    placementName = placement;
    clickCallback = std::move(onClick);
}

void FakeAdScreen::SetupForInterstitial(const std::string& placement, ClickCallback onClick,
                                        std::function<void()> onClose) {
    Setup(AdType::Interstitial, placement, std::move(onClick));
    if (engine::SceneObject* button = closeWithNoRewardButton.Get()) button->SetActive(false);
    closeCallback = [onClose = std::move(onClose)](bool /*rewarded*/) {
        if (onClose) onClose();
    };
}

void FakeAdScreen::SetupForRewardedVideo(const std::string& placement, ClickCallback onClick, CloseCallback onClose) {
    Setup(AdType::RewardedVideo, placement, std::move(onClick));
    if (engine::SceneObject* button = closeWithNoRewardButton.Get()) button->SetActive(true);
    closeCallback = std::move(onClose);
}

void FakeAdScreen::Start() {
    if (engine::Text* text = adTypeInfoText.Get()) text->text = std::string("Fake ") + AdTypeName(adType);
    if (engine::Text* text = placementInfoText.Get()) text->text = "Placement: " + placementName;
}

void FakeAdScreen::AdClicked() {
    if (closed) return;
    if (clickCallback) clickCallback();
}

void FakeAdScreen::Finish(bool rewarded) {
    // Two presses in one frame reach a screen that is already going.
    if (closed) return;
    // Set before the callback runs, so a listener that calls Close again returns at the check
    // above instead of ending the ad twice.
    closed = true;
    CloseCallback callback = std::move(closeCallback);
    closeCallback = nullptr;
    clickCallback = nullptr;
    try {
        if (callback) callback(rewarded);
    } catch (...) {
        // A failing listener must not leave the panel over the game.
        DestroyRoot();
        throw;
    }
    DestroyRoot();
}

void FakeAdScreen::DestroyRoot() {
    // Climbs to the topmost ancestor because the screen may sit on a child object. Whatever else
    // hangs under that ancestor is destroyed with it.
    engine::SceneObject* root = sceneObject();
    while (root && root->parent()) root = root->parent();
    if (root) engine::Destroy(root);
}

}  // namespace bfn
