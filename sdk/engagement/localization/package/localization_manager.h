#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/engagement/localization/package/localization_proxy.h"

namespace bfn {

// One language the app can speak. Codes are ISO 639 language codes with an
// optional region after a "-" ("en", "pt-BR").
struct LanguageData {
    std::string Name;
    std::string Code;
    bool Enabled = true;
    bool RightToLeft = false;
};

// How a term is turned into text. The defaults are the package's own.
struct TranslationOptions {
    // Right-to-left texts are stored in reading order; fixing turns them
    // into drawing order for a renderer that lays text out left to right.
    bool FixForRTL = true;
    // 0: a right-to-left text is fixed as one line.
    int MaxLineLengthForRTL = 0;
    // Digit runs of a right-to-left text keep their order when set.
    bool IgnoreRTLNumbers = true;
    // Replaces "{[NAME]}" by the value of the parameter NAME.
    bool ApplyParameters = false;
    // Where ApplyParameters takes its values; none gives no parameters.
    const std::vector<std::pair<std::string, std::string>>* LocalParametersRoot = nullptr;
    // The language to translate into instead of the current one (its name or
    // code); empty for the current language.
    std::string OverrideLanguage;
    // A parameter value that is itself a term is translated first.
    bool AllowLocalizedParameters = true;
};

// The app's terms and their translations. Languages are listed in the
// resource "Localization/Languages" ({"languages": [{"name", "code",
// "enabled", "rtl"}]}); the terms of a language are the resource
// "Localization/<code>" (an object from term to text). Everything loads on
// first use, or at Initialize. Main thread only.
struct LocalizationManager {
    static constexpr const char* LanguagesResource = "Localization/Languages";
    static constexpr const char* TermsFolder = "Localization/";
    static constexpr const char* LastLocalizationUrlKey = "BFN_LastLocalizationUrlKey";

    static bool IsInitialized();
    // Loads the languages and their terms and registers the URL setter with
    // the proxy in the slot. A second call does nothing.
    static void Initialize();
    static void InitializeIfNeeded() {
        if (!IsInitialized()) Initialize();
    }

    // Every language, disabled ones included, in the listed order.
    static const std::vector<LanguageData>& GetAllLanguages();
    // The codes of the languages; with allowRegions false only the part
    // before "-", each once.
    static std::vector<std::string> GetAllLanguagesCode(bool allowRegions = true, bool skipDisabled = true);
    // The language whose code is the given one; without exactMatch a code
    // that agrees on the part before "-" also answers. None when there is no
    // such language.
    static std::optional<LanguageData> GetLanguageFromCode(std::string_view code, bool exactMatch = true);

    // The current language: the device's language when the app has it (by
    // code, else by the part before "-"), else the first enabled language.
    // Empty when no language is listed.
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // Makes the language of the code current; a code of no language is
    // ignored and answers false.
    static bool SetCurrentLanguageCode(std::string_view code);

    // The text of the term, or empty when the term has none in the language.
    static std::string GetTranslation(std::string_view term, const TranslationOptions& options = {});
    static bool TryGetTranslation(std::string_view term, std::string& translation,
                                  const TranslationOptions& options = {});

    // The proxy slot, filled by the host's glue; may be empty.
    static std::shared_ptr<ILocalizationProxy> Proxy();
    static void SetProxy(std::shared_ptr<ILocalizationProxy> proxy);

    // The address the server's terms come from. A new one is remembered in
    // the stored settings and logged; the import itself is not made here.
    // An empty address, or the one already remembered, changes nothing.
    static void SetLocalizationUrl(const std::string& url);

};

}  // namespace bfn
