#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "foundation/ui/panel_data.h"

namespace lexiburst {

class UIPanelCtrl;

// Lets events wired in the scene open and close a panel by its id.
class ControlPanelFromEngineEventCtrl : public engine::Behaviour {
public:
    std::string panelId;
    engine::Ref<UIPanelCtrl> panel;  // resolved from panelId when unset
    bool blockFromGameEnded = false;  // refuse once the round's end has been triggered
    engine::Event<> onShowComplete;
    engine::Event<> onHideComplete;

    void Trigger();
    void Trigger(std::shared_ptr<PanelData> data);
    void Trigger(std::shared_ptr<PanelData> data, std::function<void()> showComplete);
    void Hide();

    // Whether the panel is known, resolving it from panelId; logs why not.
    bool GetPanel();
    bool CanTrigger();
};

}  // namespace lexiburst
