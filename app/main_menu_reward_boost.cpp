#include "app/main_menu_reward_boost.h"

#include <memory>
#include <string>

#include "engine/media/lazy_sprite_atlas.h"
#include "app/ui_building.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/rewards/timed_reward_boost_countdown_ctrl.h"
#include "meta/rewards/timed_reward_boost_visual_data.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

engine::LazySpriteAtlas rewardsArt{TimedRewardBoostVisualData::SpriteAtlas};

// Writes to the log when the badge comes and goes, with the time it shows
// as it comes, so a scripted run can tell what the screenshots hold. Once a
// change, not once a second.
class RewardBoostBadgeLogCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> badge;
    engine::Ref<engine::Text> countdown;

protected:
    void LateUpdate() override {
        const engine::SceneObject* shown = badge.Get();
        const bool visible = shown && shown->activeInHierarchy();
        if (visible == _visible) return;
        _visible = visible;
        if (!visible) {
            engine::Log::Info("[MainMenu] RewardBoost hidden");
            return;
        }
        const engine::Text* text = countdown.Get();
        engine::Log::Info("[MainMenu] RewardBoost shows \"" + (text ? text->text : std::string()) + "\"");
    }

private:
    bool _visible = false;
};

std::shared_ptr<engine::Sprite> BoostIcon() {
    const auto look = GetVisualDataQry::Execute<TimedRewardBoostVisualData>(TimedRewardBoostVisualData::DatabaseID,
                                                                             TimedRewardBoostVisualData::RecordID);
    return rewardsArt.Get(look ? look->icon : std::string(TimedRewardBoostVisualData::RecordID));
}

}  // namespace

void BuildRewardBoostBadge(engine::SceneObject& bar) {
    constexpr float kIcon = 80.0f;
    // The title stands in the bar between the coins and the settings, so the
    // badge sits just under the coins, beside the avatar and clear of the
    // roadmap bar. The holder stays active to hear the boost; the badge under
    // it comes and goes.
    engine::SceneObject* holder =
        ui::Rect("RewardBoost", &bar, {0.0f, 1.0f}, {0.0f, 1.0f}, {220.0f, -345.0f}, {480.0f, -265.0f});
    engine::SceneObject* badge = ui::Fill("RewardBoostBadge", holder);
    engine::SceneObject* iconObject =
        ui::Rect("RewardBoostIcon", badge, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, -kIcon / 2.0f}, {kIcon, kIcon / 2.0f});
    engine::Image* icon = ui::AddImage(*iconObject, engine::Color::white(), BoostIcon());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    engine::SceneObject* timeLeft =
        ui::Rect("RewardBoostCountdown", badge, {0.0f, 0.0f}, {1.0f, 1.0f}, {kIcon + 8.0f, 0.0f}, {0.0f, 0.0f});
    engine::Text* text = ui::AddText(*timeLeft, "", 44.0f, engine::TextAnchor::MiddleLeft);
    badge->SetActive(false);

    auto* countdown = holder->AddComponent<TimedRewardBoostCountdownCtrl>();
    countdown->parents = {badge};
    countdown->countdownText = text;
    auto* log = holder->AddComponent<RewardBoostBadgeLogCtrl>();
    log->badge = badge;
    log->countdown = text;
}

}  // namespace lexiburst::app
