#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace lexiburst {

// The in-game log console's list: one text line per kept log line
// (InGameLog), newest at the bottom, under `content` of a scroll view. It
// reads the log's buffer in its own update, so lines logged on any thread
// show from the next frame on, drawn on the main thread only.
class InGameLogConsoleCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scrollRect;  // may be absent
    float lineHeight = 30.0f;
    float fontSize = 22.0f;
    std::string font;

    // What the console's lines read, oldest first: "[Level] text".
    std::vector<std::string> ShownLines() const;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    void Refresh();
    engine::Text* LineText(std::size_t index);

    std::uint64_t _shownCount = 0;
    std::vector<engine::Ref<engine::Text>> _lines;
    std::size_t _linesShown = 0;
};

}  // namespace lexiburst
