/*
 * Forwards language and translation requests to the package's static manager, keeping no state of
 * its own. Only GetTranslation adds logic: it turns a language code into the name the package
 * lists, then passes that name as an override.
 */
#include "sdk/engagement/flow/i2loc_service.h"

#include "sdk/engagement/localization/package/localization_manager.h"

namespace bfn {

namespace {

// The package's name for the language of the code, when the package lists
// that language (disabled ones included).
std::optional<std::string> ListedLanguage(std::string_view code) {
    const auto language = LocalizationManager::GetLanguageFromCode(code);
    if (!language) return std::nullopt;
    // A language the package can name from its code may still be absent from its list, so the
    // codes are compared again here.
    for (const auto& listed : LocalizationManager::GetAllLanguages())
        if (listed.Code == language->Code) return listed.Name;
    return std::nullopt;
}

}  // namespace

std::string I2LocService::CurrentLanguageCode() const { return LocalizationManager::CurrentLanguageCode(); }

std::vector<std::string> I2LocService::SupportedLanguageCodes() const {
    return LocalizationManager::GetAllLanguagesCode(true, true);
}

void I2LocService::SetCurrentLanguageCode(const std::string& code) { LocalizationManager::SetCurrentLanguageCode(code); }

std::string I2LocService::GetTranslation(const std::string& key, const std::optional<std::string>& languageCode) const {
    TranslationOptions options;
    options.FixForRTL = true;
    options.MaxLineLengthForRTL = 0;
    options.IgnoreRTLNumbers = true;
    options.ApplyParameters = false;
    options.LocalParametersRoot = nullptr;
    options.AllowLocalizedParameters = true;
    if (languageCode && !languageCode->empty()) {
        std::optional<std::string> language = ListedLanguage(*languageCode);
        if (!language) {
            // The cut is at the first dash, so an unlisted "zh-Hant-TW" is retried as "zh", never
            // as "zh-Hant".
            const auto dash = languageCode->find('-');
            if (dash != std::string::npos) language = ListedLanguage(std::string_view(*languageCode).substr(0, dash));
        }
        // The override takes the language's name, not its code.
        if (language) options.OverrideLanguage = *language;
    }
    return LocalizationManager::GetTranslation(key, options);
}

}  // namespace bfn
