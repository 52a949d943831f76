/*
 * Prepares a screen in two steps: Awake completes its scene object, and Initialize creates the
 * logger and then binds the flow's camera to the canvas.
 */
#include "sdk/engagement/flow/views/view.h"

#include <typeinfo>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/flow/flow_context.h"
#include "sdk/engagement/flow/flow_logging.h"
#include "sdk/engagement/pavilion/ui/visual_object_updater.h"

namespace bfn::flow {

void View::Awake() {
    pavilion::Screen::Awake();
    if (!sceneObject()->GetComponent<pavilion::VisualObjectUpdater>())
        sceneObject()->AddComponent<pavilion::VisualObjectUpdater>();
}

void View::Initialize() {
    pavilion::Screen::Initialize();
    const View& self = *this;
    // Set before BindCamera, which dereferences it. Taking typeid of a reference yields the
    // dynamic type, so a derived view logs under its own name.
    _logger = GetFlowViewLogger(*LoggerFactory::Default(), SimpleTypeName(typeid(self)));
    BindCamera();
}

void View::BindCamera() {
    const std::shared_ptr<ICameraProvider> provider = FlowContext::CameraProvider;
    engine::Camera* camera = provider ? provider->GetCamera() : nullptr;
    engine::Canvas* canvas = _canvas.Get();
    // A missing camera or canvas leaves everything as it was, without a message; the provider is
    // read again only if Initialize runs again.
    if (!camera || !canvas) return;
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceCamera) {
        canvas->worldCamera = camera;
    } else if (const ILogHandler* verbose = _logger->Verbose()) {
        verbose->Log(
            "Trying to set camera for view, but canvas is not in ScreenSpaceCamera mode. This is not supported. "
            "Ignoring.");
    }
}

}  // namespace bfn::flow

