/*
 * Turns a status into text: the switch has no default, so an unnamed value drops through to its
 * number, as 7 gives "7".
 */
#include "sdk/ads/advertising_id/authorization_status.h"

namespace bfn {

std::string ToString(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::NotDetermined: return "NotDetermined";
        case AuthorizationStatus::Restricted: return "Restricted";
        case AuthorizationStatus::Denied: return "Denied";
        case AuthorizationStatus::Authorized: return "Authorized";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace bfn
