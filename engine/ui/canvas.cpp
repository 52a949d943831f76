#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Canvas* EnabledCanvasOn(const SceneObject* object) {
    for (auto* canvas : object->GetComponents<Canvas>())
        if (canvas->enabled()) return canvas;
    return nullptr;
}
}  // namespace

Canvas* CanvasOf(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->parent())
        if (Canvas* canvas = EnabledCanvasOn(o)) return canvas;
    return nullptr;
}

Canvas::Canvas() {
    Registry().push_back(this);
    // Canvases are laid out and routed to by the input step, so a UI with no
    // input yet still gets its layout every frame.
    Input::Install();
}

Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      scaleFactor(other.scaleFactor),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      sortingLayerID(other.sortingLayerID) {
    Registry().push_back(this);
}

Canvas::~Canvas() {
    auto& canvases = Registry();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

std::vector<Canvas*> Canvas::allCanvases() {
    std::vector<Canvas*> live;
    for (Canvas* c : Registry())
        if (c->IsAlive()) live.push_back(c);
    return live;
}

RectTransform* Canvas::rectTransform() const {
    return sceneObject() ? sceneObject()->GetComponent<RectTransform>() : nullptr;
}

bool Canvas::isRootCanvas() const {
    const SceneObject* owner = sceneObject();
    return !owner || !owner->parent() || !CanvasOf(owner->parent());
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const SceneObject* o = sceneObject() ? sceneObject()->parent() : nullptr; o; o = o->parent())
        if (Canvas* c = EnabledCanvasOn(o)) root = c;
    return const_cast<Canvas*>(root);
}

const Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting || isRootCanvas()) return this;
    const Canvas* parent = CanvasOf(sceneObject()->parent());
    return parent ? parent->sortingCanvas() : this;
}

int Canvas::renderOrder() const { return sortingCanvas()->sortingOrder; }

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->worldCamera) return root->worldCamera.Get();
    // A camera canvas without a camera behaves as an overlay.
    if (root->renderMode == RenderMode::ScreenSpaceCamera) return nullptr;
    return Camera::main();
}

void Canvas::FitRootToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    if (const auto* scaler = sceneObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor = scaler->ScaleFactorFor(screen);
    const float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    Transform& t = sceneObject()->transform();
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scale);
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (camera && screen.y > 0.0f) {
        const float unitsPerPixel = 2.0f * camera->orthographicSize / screen.y;
        const Vector3 eye = camera->sceneObject()->transform().position();
        t.localScale = Vector3::one() * (unitsPerPixel * scale);
        t.SetLocalEulerAngles(engine::Vector3{});
        t.SetPosition({eye.x, eye.y, eye.z + planeDistance});
    } else {
        t.localScale = Vector3::one() * scale;
        t.SetLocalEulerAngles(engine::Vector3{});
        t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    }
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Registry()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        canvas->FitRootToScreen();
    }
    // Only the layout groups place anything, and they run again only when
    // what they read or placed changed.
    LayoutRebuilder::RebuildCanvasLayouts();
}

}  // namespace engine
