#include "sdk/engagement/flow/safe_area/safe_area_container.h"

#include <algorithm>
#include <charconv>

#include "engine/camera/safe_area.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace bfn {

namespace {

// The shortest text that reads back as the same float, "." as separator.
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

engine::RectTransform* RectOf(engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

std::string Offset::ToString() const {
    return "l: " + FloatText(Left) + ", r: " + FloatText(Right) + ", t:" + FloatText(Top) + ", b: " + FloatText(Bottom);
}

bool SafeAreaContainer::IsHalfTurn(engine::ScreenOrientation from, engine::ScreenOrientation to) {
    // Portrait 1 and upside down 2 differ in 3, the landscapes 3 and 4 in 7;
    // bit 2 folds both to 7, and no quarter turn or standing still gets there.
    return ((static_cast<int>(from) ^ static_cast<int>(to)) | 4) == 7;
}

void SafeAreaContainer::Awake() {
    // The content fills the container; its offsets are the safe margins.
    _contentContainer = engine::CreateUIObject(ContentContainerName, sceneObject());
    auto* rect = RectOf(_contentContainer);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

void SafeAreaContainer::OnEnable() {
    subscriptions() += engine::Screen::sizeChanged.Add([this](int, int) { OnGeometryChanged(); });
    if (_forceOrientationCheck) {
        _screenOrientation = engine::Screen::orientation;
        _orientationPoller = StartRoutine(PollOrientation());
    }
}

void SafeAreaContainer::OnDisable() {
    StopRoutine(_orientationPoller);
    _orientationPoller = {};
}

void SafeAreaContainer::LateUpdate() {
    // The rectangle changing size or place is a geometry change; the first
    // layout counts as one.
    auto* rect = RectOf(sceneObject());
    if (rect == nullptr) return;
    const engine::Rect now = rect->rect();
    if (_lastRect && *_lastRect == now) return;
    _lastRect = now;
    OnGeometryChanged();
}

engine::Routine SafeAreaContainer::PollOrientation() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{OrientationPollSeconds};
        CheckOrientation();
    }
}

void SafeAreaContainer::CheckOrientation() {
    const engine::ScreenOrientation current = engine::Screen::orientation;
    if (engine::CanvasOf(sceneObject()) != nullptr && IsHalfTurn(_screenOrientation, current)) OnGeometryChanged();
    _screenOrientation = current;
}

void SafeAreaContainer::OnGeometryChanged() {
    // Off a canvas there are no panel units to convert to: keep the margins.
    const engine::Canvas* canvas = engine::CanvasOf(sceneObject());
    auto* content = RectOf(_contentContainer);
    if (canvas == nullptr || content == nullptr) return;
    const engine::Canvas* root = canvas->rootCanvas();
    const float scale = root != nullptr && root->scaleFactor > 0.0f ? root->scaleFactor : 1.0f;

    const engine::Rect safe = engine::SafeArea::Get();
    const auto screenWidth = static_cast<float>(engine::Screen::width);
    const auto screenHeight = static_cast<float>(engine::Screen::height);
    Offset inset{
        _excludeLeft ? 0.0f : safe.x / scale,
        _excludeRight ? 0.0f : (screenWidth - (safe.width + safe.x)) / scale,
        _excludeTop ? 0.0f : (screenHeight - (safe.height + safe.y)) / scale,
        _excludeBottom ? 0.0f : safe.y / scale,
    };
    if (_collapseMargins) {
        // The container's own margin already keeps that much clear.
        const auto collapse = [](float side, float own) { return std::max(side, own) - own; };
        inset = {collapse(inset.Left, _margins.Left), collapse(inset.Right, _margins.Right),
                 collapse(inset.Top, _margins.Top), collapse(inset.Bottom, _margins.Bottom)};
    }
    content->SetOffsetMin({inset.Left, inset.Bottom});
    content->SetOffsetMax({-inset.Right, -inset.Top});
}

Offset SafeAreaContainer::ContentMargins() const {
    const auto* content = RectOf(_contentContainer);
    if (content == nullptr) return {};
    const auto min = content->offsetMin();
    const auto max = content->offsetMax();
    return {min.x, -max.x, -max.y, min.y};
}

}  // namespace bfn
