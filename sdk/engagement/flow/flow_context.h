#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/camera/camera.h"
#include "engine/scene/object.h"
#include "sdk/engagement/flow/state_machine/app_state_machine.h"

namespace bfn::flow {

struct FlowConstants {
    static constexpr const char* LogTag = "Flow";
};

// The camera flow views draw their canvases with.
class ICameraProvider {
public:
    virtual ~ICameraProvider() = default;
    virtual engine::Camera* GetCamera(std::optional<std::string> id = std::nullopt) const = 0;
};

// One camera, whatever the id.
class DefaultCameraProvider final : public ICameraProvider {
public:
    explicit DefaultCameraProvider(engine::Camera* camera) : _camera(camera) {}
    engine::Camera* GetCamera(std::optional<std::string> /*id*/ = std::nullopt) const override { return _camera.Get(); }

private:
    engine::Ref<engine::Camera> _camera;
};

// What the whole flow shares; none of it is set until the app sets it.
struct FlowContext {
    static inline std::shared_ptr<IAppStateMachineProvider> AppStateMachineProvider;
    static inline std::shared_ptr<ICameraProvider> CameraProvider;

private:
    static const bool kRegistered;
};

}  // namespace bfn::flow
