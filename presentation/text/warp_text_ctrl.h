#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace lexiburst {

// Bends the text on its object along a circular arc: a positive radius makes
// an arch whose middle is highest, a negative one a bowl, and a radius near
// zero leaves the text straight. The text is bent again only when it or the
// radius has changed, or once after each enable.
class WarpTextCtrl : public engine::Behaviour {
public:
    // Places a character's quad, centred on its mid point and baseline, on
    // the arc: a translation, then a turn about z.
    struct CharacterPlacement {
        engine::Vector3 position;
        float angleRadians = 0.0f;
        engine::Vector3 Apply(engine::Vector3 vertex) const;
    };

    float Radius = 100.0f;
    float m_oldRadius = 0.0f;
    engine::Ref<engine::Text> m_TextComponent;
    bool m_forceUpdate = false;

    // True when Radius has changed since last asked, which it then remembers.
    bool ParametersHaveChanged();

    // For a character whose mid point is at x on the baseline, at position p
    // (0 at the text's left edge, 1 at its right) of a text this wide.
    static CharacterPlacement PlacementFor(float radius, float x, float baseline, float p, float textWidth);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void WarpText(engine::Text& text);
};

}  // namespace lexiburst
