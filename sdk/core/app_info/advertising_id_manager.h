#pragma once

#include <optional>
#include <string>

namespace bfn {

// What app information needs of the ads module's advertising-id manager.
class IAdvertisingIdManager {
public:
    virtual ~IAdvertisingIdManager() = default;
    // The id last fetched; none before a fetch has completed. Never fails.
    virtual std::optional<std::string> AdvertisingId() const = 0;
};

}  // namespace bfn
