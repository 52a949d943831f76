#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

// Base of the on-screen indicators (praise texts, combo text). The pool that
// hands an indicator out sets releaseToPool; an indicator made without a pool
// just switches its object off when released.
class BaseIndicatorCtrl : public engine::Behaviour {
public:
    std::function<void(BaseIndicatorCtrl&)> releaseToPool;

    // The indicator's own rectangle, or nullptr for one outside a canvas.
    engine::RectTransform* RectTransform() const;

    virtual void Release();
};

}  // namespace lexiburst
