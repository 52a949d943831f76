/*
 * Carries the host's environment and app id to the live-ops client through an interface, with both
 * values fixed at construction.
 */
#pragma once

#include <string>
#include <utility>

#include "sdk/liveops/core/live_ops_config.h"

namespace bfn::liveops {

// What the host tells the live-ops client about the app.
class ILiveOpsProxy {
public:
    virtual ~ILiveOpsProxy() = default;
    virtual LiveOpsEnvironment Environment() const = 0;
    virtual const std::string& AppId() const = 0;
};

class HostLiveOpsProxy final : public ILiveOpsProxy {
public:
    HostLiveOpsProxy(int environment, std::string appId) : _environment(environment), _appId(std::move(appId)) {}

    // Converts the stored number without a range check, so the constructor's caller must pass one
    // that LiveOpsEnvironment defines.
    LiveOpsEnvironment Environment() const override { return static_cast<LiveOpsEnvironment>(_environment); }
    const std::string& AppId() const override { return _appId; }

private:
    int _environment;
    std::string _appId;
};

}  // namespace bfn::liveops
