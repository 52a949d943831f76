#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "sdk/core/logging/logger.h"
#include "sdk/engagement/pavilion/ui/screen.h"

namespace bfn::flow {

// Views that can be layered over one another.
class IVisuallySortable {
public:
    virtual ~IVisuallySortable() = default;
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int sortingOrder) = 0;
};

// Base of the flow's screens. Its canvas draws through the flow's camera
// when it renders in screen space through a camera. Its object always
// carries a Pavilion visual-object updater, added when missing.
class View : public pavilion::Screen {
public:
    engine::Ref<engine::Canvas> _canvas;

    void Awake() override;
    void Initialize() override;

    const std::shared_ptr<ILogger<View>>& Logger() const { return _logger; }

private:
    void BindCamera();

    std::shared_ptr<ILogger<View>> _logger;
};

}  // namespace bfn::flow
