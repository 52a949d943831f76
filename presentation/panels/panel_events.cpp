/*
 * Gives the four static panel events their single storage and instantiates their shared event type
 * once, for every includer.
 */
#include "presentation/panels/panel_events.h"

template class engine::Event<lexiburst::UIPanelCtrl*>;

namespace lexiburst {

engine::Event<UIPanelCtrl*> PanelEvents::PanelPushed;
engine::Event<UIPanelCtrl*> PanelEvents::PanelPopped;
engine::Event<UIPanelCtrl*> PanelEvents::PanelShown;
engine::Event<UIPanelCtrl*> PanelEvents::PanelHidden;

}  // namespace lexiburst
