/*
 * Holds the app's languages and their terms in module-level state and answers translations from
 * it. The first Initialize reads the language list, then the terms of each language, then picks
 * the start language; the lookups call InitializeIfNeeded before they read the state. A
 * translation picks the language, finds the term, fills in parameters and last wraps and reverses
 * right-to-left text. Unreadable resources are logged, and what was read before the error stays.
 * The state is shared without a lock, so calls must not overlap across threads.
 */
#include "sdk/engagement/localization/package/localization_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/platform/platform_plugins.h"
#include "engine/resources/resources.h"
#include "engine/storage/stored_settings.h"
#include "sdk/core/device/language_code_provider.h"

namespace bfn {

namespace {

std::vector<LanguageData> allLanguages;
// Keyed by language code, then by term; std::less<> lets a string_view be looked up without
// building a string.
std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> termsByCode;
std::string currentCode;
bool initialized = false;
std::shared_ptr<ILocalizationProxy> proxy;

// Stands after the variables it clears, so they are constructed before it registers. Clearing
// initialized makes the next use load again, and the proxy has to be set anew.
const bool resetRegistered = engine::ResetRegistry::Register([] {
    allLanguages.clear();
    termsByCode.clear();
    currentCode.clear();
    initialized = false;
    proxy = nullptr;
});

// "pt-BR" gives "pt" and "en" stays "en"; a hyphen is the only separator, so "zh_TW" stays whole.
std::string_view BaseCode(std::string_view code) {
    const auto dash = code.find('-');
    return dash == std::string_view::npos ? code : code.substr(0, dash);
}

// Errors end here, so one unreadable resource doesn't keep the other languages from loading. The
// map entry is made first, so a language without terms still has an empty one.
void LoadTerms(const LanguageData& language) {
    auto& terms = termsByCode[language.Code];
    const std::string resource = std::string(LocalizationManager::TermsFolder) + language.Code;
    try {
        const auto json = engine::Resources::LoadJson(resource);
        if (!json) return;  // a language may have no terms yet
        if (!json->is_object()) throw std::runtime_error("not an object of terms");
        for (const auto& [term, text] : json->items())
            if (text.is_string()) terms[term] = text.get<std::string>();
    } catch (const std::exception& e) {
        engine::Log::Error("[Localization] Could not read the terms of \"" + language.Code + "\": " + e.what());
    }
}

void LoadLanguages() {
    try {
        const auto json = engine::Resources::LoadJson(LocalizationManager::LanguagesResource);
        if (!json) return;
        const auto list = json->find("languages");
        if (list == json->end() || !list->is_array()) throw std::runtime_error("no \"languages\" array");
        for (const auto& entry : *list) {
            LanguageData language;
            // An entry without a code is skipped, as the terms are keyed by it; the other values
            // have defaults. A value of the wrong type throws and ends the list there, keeping the
            // languages already added.
            language.Code = entry.value("code", std::string());
            if (language.Code.empty()) continue;
            language.Name = entry.value("name", language.Code);
            language.Enabled = entry.value("enabled", true);
            language.RightToLeft = entry.value("rtl", false);
            allLanguages.push_back(std::move(language));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Localization] Could not read the languages: ") + e.what());
    }
}

// The device's language when the app has it, else the first enabled one. A
// run without the platform's language plug-in has no device language to ask.
std::string StartLanguageCode() {
    const std::string device = engine::PlatformPlugins::HasClass(AndroidLanguageCodeProvider::PluginClassName)
                                   ? ILanguageCodeProvider::Create()->LanguageCode()
                                   : std::string();
    // The second pass also compares base codes, so a device set to "de-AT" gets an enabled "de".
    // An empty device code matches in neither pass.
    for (const bool exact : {true, false})
        if (const auto language = LocalizationManager::GetLanguageFromCode(device, exact); language && language->Enabled)
            return language->Code;
    for (const auto& language : allLanguages)
        if (language.Enabled) return language.Code;
    // With no enabled language the code is empty, and a translation then fails unless a language
    // is set or overridden.
    return {};
}

// Reads the length from the lead byte's top bits: 0xC3 >> 5 is 6, so 2 bytes; 0xE2 >> 4 is 0xE, so
// 3. A stray continuation byte counts as 1, so the caller's loop still moves on.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < text.size();) {
        // Clamped to what is left, so a character cut off at the end of the text becomes a shorter
        // piece.
        const std::size_t length = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

bool IsDigit(const std::string& point) { return point.size() == 1 && point[0] >= '0' && point[0] <= '9'; }

// Works on code points, since reversing bytes would break multi-byte characters. "ab12" becomes
// "12ba" with keepNumbers and "21ba" without.
std::string ReverseLine(const std::string& line, bool keepNumbers) {
    std::vector<std::string> points = CodePoints(line);
    std::vector<std::string> units;  // digit runs stay one unit when kept
    for (std::size_t i = 0; i < points.size();) {
        std::size_t end = i + 1;
        if (keepNumbers && IsDigit(points[i]))
            while (end < points.size() && IsDigit(points[end])) ++end;
        std::string unit;
        for (std::size_t k = i; k < end; ++k) unit += points[k];
        units.push_back(std::move(unit));
        i = end;
    }
    std::string reversed;
    for (auto it = units.rbegin(); it != units.rend(); ++it) reversed += *it;
    return reversed;
}

// Greedy wrap at blanks; a word longer than the limit stays whole.
std::vector<std::string> Wrap(const std::string& line, std::size_t limit) {
    // The limit counts code points, not bytes, and 0 means no wrapping. With 5, "aa bb cc" gives
    // "aa bb" and "cc", as "aa bb" is just 5 long.
    if (limit == 0 || CodePoints(line).size() <= limit) return {line};
    std::vector<std::string> lines;
    std::string current;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t blank = line.find(' ', start);
        if (blank == std::string::npos) blank = line.size();
        const std::string word = line.substr(start, blank - start);
        const std::string candidate = current.empty() ? word : current + " " + word;
        // The empty check keeps an overlong first word from pushing an empty line ahead of itself.
        if (!current.empty() && CodePoints(candidate).size() > limit) {
            lines.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        start = blank + 1;
    }
    lines.push_back(current);
    return lines;
}

}  // namespace

void LocalizationManager::Initialize() {
    if (initialized) return;
    // Set before loading: StartLanguageCode uses lookups that come back through
    // InitializeIfNeeded, and a nested Initialize must return at once.
    initialized = true;
    LoadLanguages();
    for (const auto& language : allLanguages) LoadTerms(language);
    currentCode = StartLanguageCode();
    // The packaged terms are the only source; the server's are reached
    // through the address the proxy hands over.
    if (proxy) proxy->RegisterFetchedLocalizationUrl([](const std::string& url) { SetLocalizationUrl(url); });
}

const std::vector<LanguageData>& LocalizationManager::GetAllLanguages() {
    InitializeIfNeeded();
    return allLanguages;
}

std::vector<std::string> LocalizationManager::GetAllLanguagesCode(bool allowRegions, bool skipDisabled) {
    std::vector<std::string> codes;
    for (const auto& language : GetAllLanguages()) {
        if (skipDisabled && !language.Enabled) continue;
        std::string code(allowRegions ? std::string_view(language.Code) : BaseCode(language.Code));
        // Dropping regions can make codes equal, so "en-US" and "en-GB" give one "en"; the list's
        // order is kept.
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(std::move(code));
    }
    return codes;
}

// An exact match wins in both modes. Failing that, and without exactMatch, the first language with
// the same base is given: "en-AU" finds "en-US" when that is listed first. Disabled languages are
// found too, so callers that care must check Enabled.
std::optional<LanguageData> LocalizationManager::GetLanguageFromCode(std::string_view code, bool exactMatch) {
    if (code.empty()) return std::nullopt;
    for (const auto& language : GetAllLanguages())
        if (language.Code == code) return language;
    if (exactMatch) return std::nullopt;
    for (const auto& language : allLanguages)
        if (BaseCode(language.Code) == BaseCode(code)) return language;
    return std::nullopt;
}

std::string LocalizationManager::CurrentLanguage() {
    const auto language = GetLanguageFromCode(CurrentLanguageCode());
    return language ? language->Name : std::string();
}

std::string LocalizationManager::CurrentLanguageCode() {
    InitializeIfNeeded();
    return currentCode;
}

bool LocalizationManager::SetCurrentLanguageCode(std::string_view code) {
    const auto language = GetLanguageFromCode(code);
    if (!language) return false;
    // The listed code is kept, not the argument, because termsByCode is keyed by listed codes.
    currentCode = language->Code;
    return true;
}

bool LocalizationManager::IsInitialized() { return initialized; }
std::shared_ptr<ILocalizationProxy> LocalizationManager::Proxy() { return proxy; }
void LocalizationManager::SetProxy(std::shared_ptr<ILocalizationProxy> value) {
    proxy = std::move(value);
    // A package that loaded before the proxy came still hears its addresses.
    if (initialized && proxy) proxy->RegisterFetchedLocalizationUrl([](const std::string& url) { SetLocalizationUrl(url); });
}

namespace {

// Wraps first and reverses each line afterwards, so the start of the sentence stays on the top
// line: with a limit of 5, "ab cd ef" becomes "dc ba" above "fe". Reversing first would put "fe
// dc" on top. A negative limit counts as 0.
std::string FixRightToLeft(const std::string& text, const TranslationOptions& options) {
    std::string fixed;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const auto lines = Wrap(text.substr(start, end - start),
                                static_cast<std::size_t>(std::max(options.MaxLineLengthForRTL, 0)));
        for (const auto& line : lines) {
            // The start test keeps a leading line break: for an empty first line, fixed is still
            // empty when the second one comes.
            if (!fixed.empty() || start > 0) fixed += '\n';
            fixed += ReverseLine(line, options.IgnoreRTLNumbers);
        }
        start = end + 1;
    }
    return fixed;
}

}  // namespace

// False leaves translation untouched, as those returns come before the first write to it. An empty
// text counts as missing, and an unknown override fails instead of falling back to the current
// language.
bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& translation,
                                            const TranslationOptions& options) {
    InitializeIfNeeded();
    std::string code = currentCode;
    if (!options.OverrideLanguage.empty()) {
        // A language may be named by its name or by its code.
        code.clear();
        for (const auto& language : allLanguages)
            if (language.Name == options.OverrideLanguage || language.Code == options.OverrideLanguage) {
                code = language.Code;
                break;
            }
        if (code.empty()) return false;
    }
    const auto terms = termsByCode.find(code);
    if (terms == termsByCode.end()) return false;
    const auto found = terms->second.find(term);
    if (found == terms->second.end() || found->second.empty()) return false;
    translation = found->second;

    if (options.ApplyParameters && options.LocalParametersRoot) {
        for (const auto& [name, value] : *options.LocalParametersRoot) {
            std::string shown = value;
            if (options.AllowLocalizedParameters) {
                // The value may itself be a term, which is then shown in the language of the
                // translation.
                const auto localized = terms->second.find(value);
                if (localized != terms->second.end() && !localized->second.empty()) shown = localized->second;
            }
            // "Hi {[who]}" with who set to "Ann" gives "Hi Ann". The search goes on behind the
            // inserted text, so a value that contains its own token doesn't loop forever.
            const std::string token = "{[" + name + "]}";
            for (std::size_t at = translation.find(token); at != std::string::npos;
                 at = translation.find(token, at + shown.size()))
                translation.replace(at, token.size(), shown);
        }
    }
    const auto language = GetLanguageFromCode(code);
    // Comes last, because reversing would turn the parameter tokens around before they were found,
    // and the inserted values must be reversed with the rest.
    if (options.FixForRTL && language && language->RightToLeft) translation = FixRightToLeft(translation, options);
    return true;
}

std::string LocalizationManager::GetTranslation(std::string_view term, const TranslationOptions& options) {
    std::string translation;
    return TryGetTranslation(term, translation, options) ? translation : std::string();
}

// Receives the proxy's addresses, whether Initialize or SetProxy registered the callback. A new
// address is stored and saved, not fetched; an empty or repeated one returns before the write and
// the log line.
void LocalizationManager::SetLocalizationUrl(const std::string& url) {
    if (url.empty()) return;
    if (engine::StoredSettings::GetString(LastLocalizationUrlKey) == url) return;
    engine::StoredSettings::SetString(LastLocalizationUrlKey, url);
    engine::StoredSettings::Save();
    engine::Log::Info("[Localization] New localisation URL: " + url);
}

}  // namespace bfn
