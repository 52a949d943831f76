#pragma once

#include <string>

#include "engine/core/event.h"

namespace bfn::liveops {

class IAppLinkInvoker;

// A creative's button asked for an app link to be opened.
using AppLinkEvent = engine::Event<IAppLinkInvoker&, const std::string&>;

class IAppLinkInvoker {
public:
    virtual ~IAppLinkInvoker() = default;
    virtual AppLinkEvent& AppLinkInvoked() = 0;
    virtual void Invoke(const std::string& appLink) = 0;
};

class AppLinkInvoker final : public IAppLinkInvoker {
public:
    AppLinkEvent& AppLinkInvoked() override { return appLinkInvoked; }
    void Invoke(const std::string& appLink) override { appLinkInvoked.Raise(*this, appLink); }

private:
    AppLinkEvent appLinkInvoked;
};

}  // namespace bfn::liveops
