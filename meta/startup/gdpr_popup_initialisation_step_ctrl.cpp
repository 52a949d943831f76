/*
 * Pushes the GDPR panel and completes the start-up step once the confirmation event arrives.
 */
#include "meta/startup/gdpr_popup_initialisation_step_ctrl.h"

#include "foundation/ui/ui_manager.h"
#include "meta/startup/gdpr_popup_ui_panel.h"
#include "meta/startup/legal_events.h"

namespace lexiburst {

void GdprPopupInitialisationStepCtrl::Initialise() {
    InitialisationStepCtrl::Initialise();
    // Subscribed before the panel is pushed, so no confirmation can be missed.
    _confirmed = LegalEvents::GdprPopupConfirmed.Add([this] {
        _confirmed.Reset();
        SetComplete();
    });
    if (UIManager* ui = UIManager::Instance()) ui->PushPanel<GdprPopupUIPanel>();
}

}  // namespace lexiburst
