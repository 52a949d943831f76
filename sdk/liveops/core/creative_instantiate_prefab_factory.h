#pragma once

#include <memory>

namespace engine {
class SceneObject;
}

namespace bfn::liveops {

// Defined with the creative popups.
class LiveOpsPopupComponent;

// Makes a creative's popup from its template object.
class ICreativeInstantiatePrefabFactory {
public:
    virtual ~ICreativeInstantiatePrefabFactory() = default;
    virtual LiveOpsPopupComponent* InstantiatePrefab(const engine::SceneObject& popupTemplateObject) = 0;
};

}  // namespace bfn::liveops
