#pragma once

#include <string>

namespace bfn {

// What app information needs of the engagement module's localisation.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    // The app's current language code. Never fails.
    virtual std::string CurrentLanguageCode() const = 0;
};

}  // namespace bfn
