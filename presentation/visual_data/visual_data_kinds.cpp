#include <mutex>

#include "engine/json/json.h"
#include "foundation/records/text_color_profile_asset.h"
#include "mechanics/butterfly/butterfly_mechanic_visual_data.h"
#include "mechanics/clear_preview/clear_preview_visual_data.h"
#include "mechanics/powerups/powerup_visual_data.h"
#include "mechanics/visuals/mechanic_kind_visual_data.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "mechanics/visuals/multiplier_mechanic_visual_data.h"
#include "presentation/coin_fly/coin_fly_effect_config.h"
#include "presentation/audio/sound_config.h"
#include "presentation/feedback/feedback_text_visual_data.h"
#include "presentation/tile_visuals/fly_path_builders.h"
#include "presentation/tweens/tween_records.h"
#include "presentation/vfx/screen_shake_data.h"
#include "presentation/visual_data/visual_data_model.h"
#include "round/difficulty/level_difficulty_visual_data.h"
#include "round/level_end/level_celebration_star_visual_data.h"

namespace lexiburst {

// Kept in one linked file rather than in static initialisers next to each
// kind: a static library drops object files nobody references, and a kind
// registered there would silently be unknown to the reader.
void VisualDataKinds::RegisterAll() {
    static std::once_flag once;
    std::call_once(once, [] {
        VisualDataTypeRegistry::Register<VisualDataModel>("VisualDataModel");
        VisualDataTypeRegistry::Register<TextColorProfileAsset>("TextColorProfileAsset");
        VisualDataTypeRegistry::Register<MechanicsVisualData>("MechanicsVisualData");
        VisualDataTypeRegistry::Register<MultiplierMechanicVisualData>("MultiplierMechanicVisualData");
        VisualDataTypeRegistry::Register<BoxMechanicVisualData>("BoxMechanicVisualData");
        VisualDataTypeRegistry::Register<AppleMechanicVisualData>("AppleMechanicVisualData");
        VisualDataTypeRegistry::Register<IceMechanicVisualData>("IceMechanicVisualData");
        VisualDataTypeRegistry::Register<BlockedMechanicVisualData>("BlockedMechanicVisualData");
        VisualDataTypeRegistry::Register<ScannerMechanicVisualData>("ScannerMechanicVisualData");
        VisualDataTypeRegistry::Register<CameraMechanicVisualData>("CameraMechanicVisualData");
        VisualDataTypeRegistry::Register<ButterflyMechanicVisualData>("ButterflyMechanicVisualData");
        VisualDataTypeRegistry::Register<LetterAppleMechanicVisualData>("LetterAppleMechanicVisualData");
        VisualDataTypeRegistry::Register<SoundConfig>("SoundConfig");
        VisualDataTypeRegistry::Register<BaseTweenData>("BaseTweenData");
        VisualDataTypeRegistry::Register<FadeTweenData>("FadeTweenData");
        VisualDataTypeRegistry::Register<JumpTweenData>("JumpTweenData");
        VisualDataTypeRegistry::Register<MoveTweenData>("MoveTweenData");
        VisualDataTypeRegistry::Register<PathTweenData>("PathTweenData");
        VisualDataTypeRegistry::Register<ArcPathTweenData>("ArcPathTweenData");
        VisualDataTypeRegistry::Register<WaypointPathTweenData>("WaypointPathTweenData");
        VisualDataTypeRegistry::Register<PulseScaleToTargetTweenData>("PulseScaleToTargetTweenData");
        VisualDataTypeRegistry::Register<PunchPositionTweenData>("PunchPositionTweenData");
        VisualDataTypeRegistry::Register<PunchScaleTweenData>("PunchScaleTweenData");
        VisualDataTypeRegistry::Register<RotateTweenData>("RotateTweenData");
        VisualDataTypeRegistry::Register<ScaleTweenData>("ScaleTweenData");
        VisualDataTypeRegistry::Register<ScreenShakeDataObject>("ScreenShakeDataObject");
        VisualDataTypeRegistry::Register<SimpleFlyPathBuilderSo>("SimpleFlyPathBuilderSo");
        VisualDataTypeRegistry::Register<DropThenFlyPathBuilderSo>("DropThenFlyPathBuilderSo");
        VisualDataTypeRegistry::Register<AdditionalWaypointsPathBuilderSo>("AdditionalWaypointsPathBuilderSo");
        VisualDataTypeRegistry::Register<ClearPreviewVisualData>("ClearPreviewVisualData");
        VisualDataTypeRegistry::Register<PowerupVisualData>("PowerupVisualData");
        VisualDataTypeRegistry::Register<FindTheWordPowerupVisualDataModel>("FindTheWordPowerupVisualDataModel");
        VisualDataTypeRegistry::Register<CrossClearPowerupVisualData>("CrossClearPowerupVisualData");
        VisualDataTypeRegistry::Register<BoardBlastPowerupVisualDataModel>("BoardBlastPowerupVisualDataModel");
        VisualDataTypeRegistry::Register<FeedbackTextVisualData>("FeedbackTextVisualData");
        VisualDataTypeRegistry::Register<LevelCelebrationStarVisualData>("LevelCelebrationStarVisualData");
        VisualDataTypeRegistry::Register<LevelDifficultyVisualData>("LevelDifficultyVisualData");
        VisualDataTypeRegistry::Register<CoinFlyEffectConfig>("CoinFlyEffectConfig");
    });
}

}  // namespace lexiburst
