#include "debug/console/in_game_log_console_ctrl.h"

#include "debug/console/in_game_log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

engine::Color LineColor(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info: return {0.9f, 0.92f, 0.95f, 1.0f};
        case engine::LogLevel::Warning: return {1.0f, 0.85f, 0.35f, 1.0f};
        case engine::LogLevel::Error:
        case engine::LogLevel::Exception: return {1.0f, 0.45f, 0.42f, 1.0f};
    }
    return engine::Color::white();
}

}  // namespace

void InGameLogConsoleCtrl::Update() {
    if (InGameLog::RecordedCount() != _shownCount) Refresh();
}

void InGameLogConsoleCtrl::Refresh() {
    engine::RectTransform* list = content.Get();
    if (!list) return;
    // The count first: a line recorded between the two reads shows next frame.
    _shownCount = InGameLog::RecordedCount();
    const std::vector<InGameLog::Line> lines = InGameLog::Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Text* text = LineText(i);
        if (!text) continue;
        text->text = "[" + std::string(engine::ToString(lines[i].level)) + "] " + lines[i].text;
        text->color = LineColor(lines[i].level);
        text->sceneObject()->SetActive(true);
    }
    for (std::size_t i = lines.size(); i < _lines.size(); ++i)
        if (engine::Text* text = _lines[i].Get()) text->sceneObject()->SetActive(false);
    _linesShown = lines.size();
    list->SetSizeDelta({list->sizeDelta().x, lineHeight * static_cast<float>(lines.size())});
    // The newest line in view.
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
}

// The line's text, made the first time that many lines are shown: the list
// grows to the buffer's capacity and then only rewrites its texts.
engine::Text* InGameLogConsoleCtrl::LineText(std::size_t index) {
    while (_lines.size() <= index) {
        engine::SceneObject* object =
            engine::CreateUIObject("Line" + std::to_string(_lines.size()), content.Get()->sceneObject());
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, lineHeight});
        rect->SetAnchoredPosition({0.0f, -lineHeight * static_cast<float>(_lines.size())});
        auto* text = object->AddComponent<engine::Text>();
        text->fontSize = fontSize;
        text->font = font;
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->wordWrap = false;
        text->richText = false;  // a log line may hold anything that looks like a tag
        text->raycastTarget = false;
        _lines.emplace_back(text);
    }
    return _lines[index].Get();
}

std::vector<std::string> InGameLogConsoleCtrl::ShownLines() const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < _linesShown && i < _lines.size(); ++i)
        if (const engine::Text* text = _lines[i].Get()) shown.push_back(text->text);
    return shown;
}

}  // namespace lexiburst
