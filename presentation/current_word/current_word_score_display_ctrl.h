#pragma once

#include <memory>
#include <string>

#include "board/model/played_word_data_model.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "foundation/math/ease_utils.h"
#include "mechanics/visuals/multiplier_mechanic_visual_data.h"
#include "presentation/tweens/move_tween_players.h"
#include "presentation/tweens/pulse_scale_to_target_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace lexiburst {

// The bar behind the current word's score that shows its multiplier, and
// the hand-on of a played word's score to the score mission's display.
class CurrentWordScoreDisplayCtrl : public engine::Behaviour {
public:
    static constexpr const char* BarColor1 = "_Color1";
    static constexpr const char* BarColor2 = "_Color2";
    static constexpr const char* BarColorHueDirection = "_PositiveHueDirection";
    static constexpr const char* GColor = "_GColor";
    static constexpr const char* BColor = "_BColor";

    engine::Ref<engine::RectTransform> wordTextRect;
    engine::Ref<engine::RectTransform> scoreTextRect;
    engine::Ref<engine::RectTransform> barPivotRect;
    engine::Ref<engine::SceneObject> barScalePivot;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::SceneObject> dividerImage;
    engine::Ref<engine::Text> multiplierText;
    float barMinimumWidth = 164.0f;
    MoveTweenData barMoveData;
    PulseScaleToTargetTweenData barScaleData;
    std::shared_ptr<MultiplierMechanicVisualData> visualDataX2;
    std::shared_ptr<MultiplierMechanicVisualData> visualDataX3;
    std::shared_ptr<MultiplierMechanicVisualData> visualDataX4;
    float barTweenDuration = 0.2f;
    EaseUtils::EaseType barTweenEase = EaseUtils::EaseType::OutBack;

    void UpdateScoreAndMultiplier(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void CollectScore(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void ClearAndResetScoreBar();
    void SetBarImageAndMultiplierActive(bool active);
    void SetBarImage(const std::shared_ptr<engine::Sprite>& sprite);
    // 1 and 2 take the X2 look, 3 the X3 look, any other value the X4 look.
    std::shared_ptr<MultiplierMechanicVisualData> GetVisualDataForMultiplierValue(int multiplier) const;
    // The font stays as the scene sets it.
    void SetMultiplierFont() {}

    // The bar's own copy of its material, once start has made it.
    const std::shared_ptr<engine::Material>& RuntimeMaterial() const { return _runtimeMaterial; }
    bool BarFlying() const { return _barFlyMoveTween && _barFlyMoveTween->IsActive(); }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartOverTwoFrames();
    void ApplyBarVisuals(int multiplier);
    float BarWidth() const;
    void AnimateBar();
    void ResetBarWidthAndPosition();
    void HandOnScore(int score);
    void FlyBarOut();
    void KillBarTweens();

    std::shared_ptr<engine::Material> _runtimeMaterial;
    bool _barIsGrowing = false;
    MoveTweenPlayer _moveTweenPlayer;
    PulseScaleToTargetTweenPlayer _pulseScaleTweenPlayer;
    engine::Ref<engine::RectTransform> _barRect;
    engine::TweenPtr _barFlyMoveTween;
    engine::TweenPtr _barFlyScaleTween;
    engine::TweenPtr _barAnimation;
};

}  // namespace lexiburst
