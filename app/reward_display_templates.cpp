/*
 * Makes the factory that holds one prefab for each of three rewards: coins, infinite lives and the
 * timed reward boost. A prefab here is a name with a function that builds the view on the object
 * it is given, so pictures are looked up when that function runs and not when the factory is made.
 * StartView does the part the three have in common and must come first, as it adds the transform
 * and the controller; Picture and Amount then add the icon and an empty text. The sprite atlases
 * are shared by the views.
 */
#include "app/reward_display_templates.h"

#include <string>
#include <string_view>

#include "app/board_art.h"
#include "engine/media/lazy_sprite_atlas.h"
#include "app/particle_images_ctrl.h"
#include "app/ui_building.h"
#include "engine/math/gradient.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/rewards/currency_reward_display_ctrl.h"
#include "meta/rewards/infinite_lives_reward_display_ctrl.h"
#include "meta/rewards/reward_display_factory.h"
#include "meta/rewards/timed_reward_boost_reward_display_ctrl.h"
#include "meta/rewards/timed_reward_boost_visual_data.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

engine::LazySpriteAtlas rewardsArt{TimedRewardBoostVisualData::SpriteAtlas};
engine::LazySpriteAtlas sparkleArt{"Sprites/roadmap"};

constexpr engine::Color GoldColor{0.85f, 0.62f, 0.12f, 1.0f};
constexpr engine::Vector2 kViewSize{300.0f, 100.0f};
// Serves as burst size, particle limit and number of images, so there is an image for each live
// particle.
constexpr int kSparkles = 16;

std::shared_ptr<engine::Sprite> BoostIcon() {
    const auto look = GetVisualDataQry::Execute<TimedRewardBoostVisualData>(TimedRewardBoostVisualData::DatabaseID,
                                                                             TimedRewardBoostVisualData::RecordID);
    // Without a visual data record, the record's own ID serves as the sprite name.
    return rewardsArt.Get(look ? look->icon : std::string(TimedRewardBoostVisualData::RecordID));
}

// Sparkles that keep bursting from the reward while the popup shows it.
engine::SceneObject* AddSparkles(engine::SceneObject& view) {
    engine::SceneObject* object = ui::Fill("RewardSparkles", &view);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.loop = true;
    // Longer than the longest lifetime of 1.1, so one burst has died out before the loop starts
    // the next and the particle limit does not cut it short.
    system->main.duration = 1.2f;
    system->main.startLifetime = engine::MinMaxCurve::Between(0.6f, 1.1f);
    system->main.startSpeed = engine::MinMaxCurve::Between(60.0f, 160.0f);
    system->main.startSize = engine::MinMaxCurve::Between(22.0f, 40.0f);
    system->main.maxParticles = kSparkles;
    // No steady stream: the sparkles come from the burst at time 0 of each loop.
    system->emission.rateOverTimeMultiplier = 0.0f;
    system->emission.bursts = {{0.0f, kSparkles}};
    system->shape.randomDirectionAmount = 1.0f;
    system->colorOverLifetime.enabled = true;
    engine::Gradient fade;
    // Colour runs from white to gold over the whole life. Alpha holds at 1 until 0.6 of it and
    // then falls to 0, so a particle that lives one second is half faded at 0.8.
    fade.SetKeys({{engine::Color::white(), 0.0f}, {engine::Color{1.0f, 0.85f, 0.35f, 1.0f}, 1.0f}},
                 {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
    system->colorOverLifetime.color = engine::MinMaxGradient::FromGradient(fade);
    // The images made below are handed to this controller along with the system, so that the
    // particles can be shown as UI images.
    auto* mirror = object->AddComponent<ParticleImagesCtrl>();
    mirror->system = system;
    for (int i = 0; i < kSparkles; ++i) {
        engine::SceneObject* spark = ui::Centered("Spark" + std::to_string(i), object, {32.0f, 32.0f});
        engine::Image* image = ui::AddImage(*spark, engine::Color::white(), sparkleArt.Get("roadmap_sparkle"));
        image->raycastTarget = false;
        // Starts disabled, or all sixteen would show in a pile at the centre before any particle
        // exists.
        image->SetEnabled(false);
        mirror->images.emplace_back(image);
    }
    return object;
}

// The box spans -145 to -25 from the centre of the 300 wide view, which keeps it clear of the
// amount.
engine::Image* Picture(engine::SceneObject& view, std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image =
        ui::AddImage(*ui::Centered("Picture", &view, {120.0f, 90.0f}, {-85.0f, 0.0f}), engine::Color::white(),
                     std::move(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::Text* Amount(engine::SceneObject& view) {
    // Begins 135 from the left edge, which is -15 from the centre and 10 past the picture's box,
    // and takes the remaining 165 of the width.
    engine::SceneObject* box = ui::Rect("Amount", &view, {0.0f, 0.0f}, {1.0f, 1.0f}, {135.0f, 0.0f}, {0.0f, 0.0f});
    engine::Text* text = ui::AddText(*box, "", 72.0f, engine::TextAnchor::MiddleLeft);
    text->color = GoldColor;
    return text;
}

// The view's frame: its size, its sparkles beneath the rest, and a little
// swell when the reward is shown doubled.
template <typename View>
View* StartView(engine::SceneObject& object) {
    // Any View used here needs the fields rewardEarnedPopupParticles and multiplyPulse. The
    // sparkles are added before the caller's picture and text, which puts them underneath.
    object.AddComponent<engine::RectTransform>()->SetSizeDelta(kViewSize);
    auto* view = object.AddComponent<View>();
    view->rewardEarnedPopupParticles = AddSparkles(object);
    auto pulse = std::make_shared<PulseScaleToTargetTweenData>();
    // At its peak the 300 by 100 view measures 360 by 120; depth stays at 1 because the view is
    // flat.
    pulse->pulseScale = {1.2f, 1.2f, 1.0f};
    pulse->duration = 0.35f;
    view->multiplyPulse = pulse;
    return view;
}

engine::Prefab CoinRewardView() {
    return engine::Prefab{"CoinReward", [](engine::SceneObject& object) {
                              auto* view = StartView<CurrencyRewardDisplayCtrl>(object);
                              view->currencyRewardImage = Picture(object, BoardArt::Get("coin_pile"));
                              view->amountToReward = Amount(object);
                          }};
}

engine::Prefab InfiniteLivesRewardView() {
    return engine::Prefab{"InfiniteLivesReward", [](engine::SceneObject& object) {
                              auto* view = StartView<InfiniteLivesRewardDisplayCtrl>(object);
                              // The controller gets no reference to this picture, unlike the coin
                              // view, which keeps its image in a field.
                              Picture(object, BoardArt::Get("infinite_heart"));
                              view->duration = Amount(object);
                          }};
}

engine::Prefab TimedRewardBoostRewardView() {
    return engine::Prefab{"RewardBoostReward", [](engine::SceneObject& object) {
                              auto* view = StartView<TimedRewardBoostRewardDisplayCtrl>(object);
                              Picture(object, BoostIcon());
                              view->duration = Amount(object);
                          }};
}

}  // namespace

std::shared_ptr<RewardDisplayFactory> MakeRewardDisplayFactory() {
    auto factory = std::make_shared<RewardDisplayFactory>();
    factory->currencyRewardDisplay = CoinRewardView();
    factory->infiniteLivesRewardDisplay = InfiniteLivesRewardView();
    factory->timedRewardBoostRewardDisplay = TimedRewardBoostRewardView();
    return factory;
}

}  // namespace lexiburst::app
