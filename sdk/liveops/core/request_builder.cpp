/*
 * Assembles the envelope of a live-ops request from the user's state, the app and the device.
 * LiveOpsRequestCreator makes an empty request and passes it to its builder, which fills it in
 * place. The app id, SDK version and UTC offset are fixed when the builder is made; the rest is
 * read at each build.
 */
#include "sdk/liveops/core/request_builder.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/platform/platform_requests.h"
#include "sdk/liveops/core/live_ops_user.h"

namespace bfn::liveops {

std::string DeviceUniqueIdentifier::GetDeviceUniqueIdentifier() const {
    return engine::PlatformRequests::DeviceUniqueIdentifier();
}

BaseRequestBuilder::BaseRequestBuilder(std::shared_ptr<LiveOpsUser> liveOpsUser, std::string appId,
                                       std::string liveOpsVersion,
                                       std::shared_ptr<IDeviceUniqueIdentifier> deviceUniqueIdentifier,
                                       std::string utcOffset, std::shared_ptr<IPlatformProvider> platformProvider)
    : _liveOpsUser(std::move(liveOpsUser)),
      _appId(std::move(appId)),
      _liveOpsVersion(std::move(liveOpsVersion)),
      _deviceUniqueIdentifier(std::move(deviceUniqueIdentifier)),
      _utcOffset(std::move(utcOffset)),
      _platformProvider(std::move(platformProvider)) {}

// Triggers is left as it was, so a handler that sends triggers can set it before or after this
// call.
void BaseRequestBuilder::Build(LiveOpsRequest& request) {
    request.AppId = _appId;
    request.InstallId = _liveOpsUser->InstallId();
    request.AppVersion = engine::Application::version;
    request.Platform = _platformProvider->GetPlatform();
    request.LiveOpsVersion = _liveOpsVersion;
    request.UtcOffset = _utcOffset;
    // Emptied first so that building the same request twice does not double the list: 3 attributes
    // stay 3, not 6.
    request.Attributes.clear();
    for (const auto& [key, value] : _liveOpsUser->Attributes())
        request.Attributes.push_back({key, {value}});
    request.Idfv = _deviceUniqueIdentifier->GetDeviceUniqueIdentifier();
}

std::shared_ptr<LiveOpsRequest> LiveOpsRequestCreator::Create() {
    // A new object per call, so a request still in flight is not altered by the next one.
    auto request = std::make_shared<LiveOpsRequest>();
    _builder->Build(*request);
    return request;
}

}  // namespace bfn::liveops
