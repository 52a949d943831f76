/*
 * Binds the explainer flag to its remote key, which is spelled out because it cannot be derived
 * from the field's name.
 */
#include "sdk/engagement/notifications/push_notifications_popup_config.h"

#include "engine/json/json.h"

namespace bfn {

const engine::JsonFieldTable<PushNotificationsPopupConfig>& PushNotificationsPopupConfig::JsonFields() {
    static const auto table = engine::MakeJsonFields<PushNotificationsPopupConfig>(engine::JsonField(
        "should_show_push_preemptive_popup", &PushNotificationsPopupConfig::_isExplainerPopupEnabled));
    return table;
}

}  // namespace bfn
