#pragma once

#include <memory>
#include <string>

#include "sdk/liveops/core/live_ops_request.h"

namespace bfn::liveops {

class LiveOpsUser;

class IPlatformProvider {
public:
    virtual ~IPlatformProvider() = default;
    virtual Platform GetPlatform() const = 0;
};

class PlatformProvider final : public IPlatformProvider {
public:
    explicit PlatformProvider(Platform platform) : _platform(platform) {}
    Platform GetPlatform() const override { return _platform; }

private:
    Platform _platform;
};

// The platform the app is built for, as the server knows platforms. The
// engine builds for Android and for the desktop, which speaks as Android,
// the platform it stands in for: "other" is refused by the init, which
// would keep every desktop run from its campaigns.
class LiveOpsPlatformProvider final : public IPlatformProvider {
public:
    Platform GetPlatform() const override { return _builtFor.GetPlatform(); }

private:
    PlatformProvider _builtFor{Platform::Android};
};

class IDeviceUniqueIdentifier {
public:
    virtual ~IDeviceUniqueIdentifier() = default;
    virtual std::string GetDeviceUniqueIdentifier() const = 0;
};

// The engine's device identifier, read afresh at each call.
class DeviceUniqueIdentifier final : public IDeviceUniqueIdentifier {
public:
    std::string GetDeviceUniqueIdentifier() const override;
};

template <typename T>
class IRequestBuilder {
public:
    virtual ~IRequestBuilder() = default;
    // Fills the request in place.
    virtual void Build(T& request) = 0;
};

// Fills the envelope's common members. The attributes are a snapshot of the
// user's at this moment; triggers are left to the handlers that send them.
class BaseRequestBuilder : public IRequestBuilder<LiveOpsRequest> {
public:
    BaseRequestBuilder(std::shared_ptr<LiveOpsUser> liveOpsUser, std::string appId, std::string liveOpsVersion,
                       std::shared_ptr<IDeviceUniqueIdentifier> deviceUniqueIdentifier, std::string utcOffset,
                       std::shared_ptr<IPlatformProvider> platformProvider);

    void Build(LiveOpsRequest& request) override;

private:
    std::shared_ptr<LiveOpsUser> _liveOpsUser;
    std::string _appId;
    std::string _liveOpsVersion;
    std::shared_ptr<IDeviceUniqueIdentifier> _deviceUniqueIdentifier;
    std::string _utcOffset;
    std::shared_ptr<IPlatformProvider> _platformProvider;
};

class LiveOpsRequestBuilder final : public BaseRequestBuilder {
public:
    using BaseRequestBuilder::BaseRequestBuilder;
};

template <typename T>
class ILiveOpsRequestCreator {
public:
    virtual ~ILiveOpsRequestCreator() = default;
    virtual std::shared_ptr<T> Create() = 0;
};

class LiveOpsRequestCreator final : public ILiveOpsRequestCreator<LiveOpsRequest> {
public:
    explicit LiveOpsRequestCreator(std::shared_ptr<IRequestBuilder<LiveOpsRequest>> builder)
        : _builder(std::move(builder)) {}

    std::shared_ptr<LiveOpsRequest> Create() override;

private:
    std::shared_ptr<IRequestBuilder<LiveOpsRequest>> _builder;
};

}  // namespace bfn::liveops
