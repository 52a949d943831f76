/*
 * Maps the Android permission to post onto the module's own status and raises an event when that
 * status differs from the one cached in the stored settings. Init, a return of focus and
 * RequestPermission all feed one check, which compares, stores, then raises. The proxy's record
 * holds whether the app has asked, and the Android status stays NotDetermined until it has.
 */
#include "sdk/engagement/notifications/push_permissions.h"

#include <stdexcept>
#include <string>

#include "engine/storage/stored_settings.h"
#include "engine/tasks/task_scheduler.h"

namespace bfn {

const char* PermissionStatusName(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotDetermined: return "NotDetermined";
        case PermissionStatus::Denied: return "Denied";
        case PermissionStatus::Authorized: return "Authorized";
        case PermissionStatus::Provisional: return "Provisional";
        case PermissionStatus::Ephemeral: return "Ephemeral";
    }
    // A value without a name is given as its number, so 99 comes back as "99". The buffer belongs
    // to the thread, and its text is replaced by the next such call there.
    static thread_local std::string other;
    other = std::to_string(static_cast<std::int32_t>(status));
    return other.c_str();
}

void EnginePushNotificationsPermissions::Init() {
    CheckPermissionStatusChanged(PermissionStatus());
    _focusSubscription = _proxy->AddApplicationFocusHandler([this](bool hasFocus) {
        if (hasFocus) CheckPermissionStatusChanged(PermissionStatus());
    });
}

void EnginePushNotificationsPermissions::CheckPermissionStatusChanged(bfn::PermissionStatus newStatus) {
    // With nothing stored this reads 0, so a first status numbered 0 raises no event.
    const int cached = engine::StoredSettings::GetInt(CachedPermissionStatusKey, 0);
    if (cached == static_cast<int>(newStatus)) return;
    // Stored before the event, so a handler that leads back here with the same status finds it
    // equal and raises nothing.
    engine::StoredSettings::SetInt(CachedPermissionStatusKey, static_cast<int>(newStatus));
    _permissionStatusChanged.Raise(newStatus);
}

bfn::PermissionStatus AndroidPushNotificationsPermissions::Map(AndroidPermissionStatus status) {
    switch (status) {
        case AndroidPermissionStatus::NotRequested:
        case AndroidPermissionStatus::RequestPending: return bfn::PermissionStatus::NotDetermined;
        case AndroidPermissionStatus::Allowed: return bfn::PermissionStatus::Authorized;
        case AndroidPermissionStatus::Denied:
        case AndroidPermissionStatus::DeniedDontAskAgain:
        case AndroidPermissionStatus::NotificationsBlockedForApp: return bfn::PermissionStatus::Denied;
    }
    throw std::out_of_range("status");
}

bfn::PermissionStatus AndroidPushNotificationsPermissions::PermissionStatus() {
    if (!_proxy->GetPushNotificationsData()->PermissionWasRequested()) return bfn::PermissionStatus::NotDetermined;
    return Map(AndroidNotificationCenter::Get()->UserPermissionToPost());
}

engine::Task<bfn::PermissionStatus> AndroidPushNotificationsPermissions::RequestPermission() {
    const std::shared_ptr<IPushNotificationsData> data = _proxy->GetPushNotificationsData();
    // Set before the request starts, so a focus gain during the wait already reads the package's
    // status.
    data->SetPermissionWasRequested(true);
    _proxy->SetPushNotificationsData(data);
    const std::shared_ptr<IAndroidPermissionRequest> request = AndroidNotificationCenter::Get()->RequestPermission();
    while (request->Status() == AndroidPermissionStatus::RequestPending) co_await engine::Yield();
    const bfn::PermissionStatus status = Map(request->Status());
    // If a focus gain has already reported this status, the cache matches and nothing is raised
    // twice.
    CheckPermissionStatusChanged(status);
    co_return status;
}

}  // namespace bfn
