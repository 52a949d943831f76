#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "mechanics/model/mechanic_type.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace lexiburst {

struct MechanicsVisualData;

// One mechanic's icon on the roadmap: the unlock sprite on an image, or a
// copy of the record's icon template under a parent.
class RoadmapTargetDisplayCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Image> targetImage;
    engine::Ref<engine::SceneObject> targetParent;
    // The icon templates a record may name in `prefabForIcon`.
    std::map<std::string, engine::Prefab> iconTemplates;
    engine::Ref<engine::SceneObject> currentlySpawnedDisplay;

    // None shows nothing new; a mechanic without a visual record is logged
    // and leaves the icon as it was.
    void SetMechanicTargetType(MechanicType mechanicType);
    void ClearDisplay();

    // The mechanic's record in the "mechanics" database, or none.
    static std::shared_ptr<MechanicsVisualData> VisualsOf(MechanicType mechanicType);
    // Shows the record's icon on the image, or spawns its template under the
    // parent; returns the spawned copy, if any.
    static engine::SceneObject* ShowIcon(const MechanicsVisualData& visuals, engine::Image* image,
                                         engine::SceneObject* parent,
                                         const std::map<std::string, engine::Prefab>& templates);
};

}  // namespace lexiburst
