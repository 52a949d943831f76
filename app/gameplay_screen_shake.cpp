/*
 * Builds the two ends of the camera shake, a rig object that listens and a separate object that
 * broadcasts, and fills the broadcaster with the shake records found in the database.
 */
#include "app/gameplay_screen_shake.h"

#include <memory>
#include <string>

#include "app/scene_object_builder.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "presentation/vfx/screen_shake_camera_broadcast_ctrl.h"
#include "presentation/vfx/screen_shake_camera_listener_ctrl.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

constexpr std::string_view kScreenShakeDatabase = "ScreenShakeDatabase";

// Logs a warning and returns null when the record is missing, so a caller has to check the result
// before using it.
std::shared_ptr<ScreenShakeDataObject> ShakeRecord(std::string_view id) {
    auto record = GetVisualDataQry::Execute<ScreenShakeDataObject>(kScreenShakeDatabase, id);
    if (!record) engine::Log::Warning("[ScreenShake] No shake record " + std::string(id));
    return record;
}

}  // namespace

engine::SceneObject* BuildCameraRig() {
    return CreateObject("CameraRig", [](engine::SceneObject& o) { o.AddComponent<ScreenShakeCameraListenerCtrl>(); });
}

void BuildCameraShake() {
    CreateObject("CameraShake", [](engine::SceneObject& o) {
        auto* shake = o.AddComponent<ScreenShakeCameraBroadcastCtrl>();
        shake->defaultScreenShakeData = ShakeRecord("ScreenShakeDefault");
        // Without the authored default the shakes still play, on the record's own defaults.
        if (!shake->defaultScreenShakeData) shake->defaultScreenShakeData = std::make_shared<ScreenShakeDataObject>();
        // Pairs each intensity with its record's id; a new intensity needs a row here to get a
        // shake of its own.
        const std::pair<ScreenShakeIntensity, const char*> intensities[] = {
            {ScreenShakeIntensity::Low, "ScreenShakeLow"},
            {ScreenShakeIntensity::Medium, "ScreenShakeMedium"},
            {ScreenShakeIntensity::High, "ScreenShakeHigh"},
            {ScreenShakeIntensity::Mega, "ScreenShakeMega"}};
        for (const auto& [intensity, id] : intensities) {
            // An intensity whose record is missing gets no entry at all, rather than one holding
            // null.
            if (auto data = ShakeRecord(id)) shake->screenShakeIntensityContainers.push_back({intensity, data});
        }
    });
}

}  // namespace lexiburst::app
