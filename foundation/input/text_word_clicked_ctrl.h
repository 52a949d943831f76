#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/pointer_event_data.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace lexiburst {

// Makes the words of a text clickable: a click on a word reports the word
// and the screen point at the middle of its top edge.
class TextWordClickedCtrl : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> wordText;
    // The word and its top-centre screen point.
    engine::Event<const std::string&, engine::Vector2> WordClicked;
    engine::Ref<engine::Camera> cam;  // the main camera, taken when created

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace lexiburst
