#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bfn {

// The library's way to the app's localisation package.
class II2LocService {
public:
    virtual ~II2LocService() = default;
    virtual std::string CurrentLanguageCode() const = 0;
    // Regions kept ("pt-BR"), disabled languages left out.
    virtual std::vector<std::string> SupportedLanguageCodes() const = 0;
    virtual void SetCurrentLanguageCode(const std::string& code) = 0;
    // The key's text in the language of the code (or, for "pt-BR" when only
    // "pt" is there, in "pt"); in the current language without a code or for
    // a code of no language. Empty when the key has no text.
    virtual std::string GetTranslation(const std::string& key,
                                       const std::optional<std::string>& languageCode = std::nullopt) const = 0;
};

class I2LocService final : public II2LocService {
public:
    std::string CurrentLanguageCode() const override;
    std::vector<std::string> SupportedLanguageCodes() const override;
    void SetCurrentLanguageCode(const std::string& code) override;
    std::string GetTranslation(const std::string& key,
                               const std::optional<std::string>& languageCode = std::nullopt) const override;
};

}  // namespace bfn
