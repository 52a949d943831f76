#pragma once

#include "engine/camera/camera.h"
#include "engine/math/bounds.h"
#include "engine/scene/object.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// The gameplay camera's visible size, for whatever places things on screen.
class GameplayCameraManager : public Singleton<GameplayCameraManager> {
public:
    // The camera on the manager's object, taken when the manager registers;
    // nullptr when there is none.
    engine::Camera* Camera() const { return _camera.Get(); }
    // Twice the orthographic size; 0 without a camera.
    float CameraHeight() const;
    float CameraWidth() const;
    // Centred on the camera's (x, y) at z 0, sized (CameraWidth,
    // CameraHeight, 0); an empty box at the origin without a camera.
    engine::Bounds ViewportBounds() const;

protected:
    void Initialise() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace lexiburst
