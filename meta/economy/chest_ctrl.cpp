/*
 * Drives the chest widget's scene parts. SetProgress sends one pair of numbers to both the text
 * and the bar, and each setter leaves its part alone when the reference resolves to nothing.
 * Clicks go out again through OnBtnClicked, so listeners need not reach for the button.
 */
#include "meta/economy/chest_ctrl.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/economy/chest_queries.h"

namespace lexiburst {

void ChestCtrl::Awake() {
    if (engine::Button* button = btn.Get()) _click = button->onClick.Add([this] { OnBtnClicked.Raise(); });
}

void ChestCtrl::HandleConfig() {
    const auto config = ChestsConfigInForce();
    SetVisualsActive(config && config->enabled);
}

void ChestCtrl::SetVisualsActive(bool isActive) {
    if (engine::SceneObject* shown = visuals.Get()) shown->SetActive(isActive);
}

void ChestCtrl::SetProgress(int progress, int max, const std::string& appendText) {
    SetTextProgress(progress, max, appendText);
    SetImageProgress(progress, max);
}

void ChestCtrl::SetTextProgress(int progress, int max, const std::string& appendText) {
    SetTextProgress(std::to_string(progress) + "/" + std::to_string(max) + appendText);
}

void ChestCtrl::SetTextProgress(const std::string& text) {
    if (engine::Text* shown = txtProgress.Get()) shown->text = text;
}

void ChestCtrl::SetImageProgress(int progress, int max) {
    if (max <= 0) {
        SetImageProgress(progress >= max ? 1.0f : 0.0f);
        return;
    }
    // Both numbers become doubles before the division, as int division would turn 3 of 4 into 0
    // instead of 0.75. Nothing is clamped here: 6 of 4 passes 1.5 on.
    SetImageProgress(static_cast<float>(static_cast<double>(progress) / static_cast<double>(max)));
}

void ChestCtrl::SetImageProgress(float fill) {
    if (engine::Image* image = imgProgress.Get()) image->SetFillAmount(fill);
}

void ChestCtrl::CanCollectChest() { engine::Log::Info("TODO: CanCollectChest -> Play SFX, VFX, etc...."); }

}  // namespace lexiburst
