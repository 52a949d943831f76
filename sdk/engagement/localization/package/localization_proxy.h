#pragma once

#include <functional>
#include <string>

namespace bfn {

// What the localisation package asks of the app it runs in: where it runs,
// which app it is, and a way to hear the address of the terms to import.
class ILocalizationProxy {
public:
    using UrlCallback = std::function<void(const std::string&)>;

    virtual ~ILocalizationProxy() = default;
    virtual int Environment() const = 0;
    virtual std::string AppId() const = 0;
    // Keeps the callback, replacing an earlier one; each new address is
    // handed to it.
    virtual void RegisterFetchedLocalizationUrl(UrlCallback callback) = 0;
};

}  // namespace bfn
