/*
 * Registers the tween, screen shake and fly path records under the names authored files use for
 * them. RegisterAll calls it between the mechanic and effect groups, before the reader looks up
 * any "$type". Each type is paired with a string written by hand, so the two must be kept matching
 * when a line is added or changed.
 */
#include "presentation/visual_data/visual_data_kind_groups.h"

#include "engine/json/json.h"
#include "presentation/tile_visuals/fly_path_builders.h"
#include "presentation/tweens/tween_records.h"
#include "presentation/vfx/screen_shake_data.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst::visual_data_kinds {

// Tweens, the screen shake and the fly paths.
void RegisterMotionKinds() {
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
    // The path builders' names end in "So" in the data as well, so a file must write
    // "SimpleFlyPathBuilderSo" in full.
    VisualDataTypeRegistry::Register<SimpleFlyPathBuilderSo>("SimpleFlyPathBuilderSo");
    VisualDataTypeRegistry::Register<DropThenFlyPathBuilderSo>("DropThenFlyPathBuilderSo");
    VisualDataTypeRegistry::Register<AdditionalWaypointsPathBuilderSo>("AdditionalWaypointsPathBuilderSo");
}

}  // namespace lexiburst::visual_data_kinds
