#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/input/pointer_event_data.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace bfn {

// Makes a debug label copy its text to the system clipboard when clicked.
// The labels of one panel share a marker: the clicked one carries the style
// class "label-selected", and the one marked before loses it.
class CopyOnClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* SelectedClass = "label-selected";
    using Marker = std::shared_ptr<engine::Ref<CopyOnClick>>;

    CopyOnClick(engine::Text& label, Marker marker) : _label(&label), _marker(std::move(marker)) {}

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Copies and marks, as a click does.
    void Copy();

    const std::set<std::string>& styleClasses() const { return _styleClasses; }

private:
    engine::Ref<engine::Text> _label;
    Marker _marker;
    std::set<std::string> _styleClasses;
};

}  // namespace bfn
