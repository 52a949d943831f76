#pragma once

#include <optional>
#include <string>

namespace bfn {

// What deep links need of the analytics pipeline: the event "DeepLink_Opened"
// for every link. The pipeline itself implements it, with the parameters of
// its event catalogue. Never fails towards the caller.
class IDeepLinksAnalytics {
public:
    virtual ~IDeepLinksAnalytics() = default;
    virtual void SendDeepLinkOpenedEvent(const std::optional<std::string>& details,
                                         const std::optional<std::string>& screen_name) = 0;
};

}  // namespace bfn
