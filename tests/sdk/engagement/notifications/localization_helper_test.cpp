/*
 * Checks where the localization helper takes its text from: the remote key, then the default key,
 * with the device language tried when asked for, and at last the fallback value. The table of
 * translations answers from a map and notes each lookup, so a test can check the text returned as
 * well as the requests made for it. The device reports de-DE while the table's own language is en,
 * so a result shows which of the two languages was used.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/engagement/notifications/localization_helper.h"
#include "tests/support/engine_test.h"

namespace {

// Texts by (key, language code or "current"); every lookup is noted.
class TableTranslations final : public bfn::II2LocService {
public:
    std::string CurrentLanguageCode() const override { return "en"; }
    std::vector<std::string> SupportedLanguageCodes() const override { return {"en"}; }
    void SetCurrentLanguageCode(const std::string&) override {}
    std::string GetTranslation(const std::string& key, const std::optional<std::string>& code) const override {
        // A lookup without a language code is noted as "current", so the log tells a request for
        // the device language from one that left the language open.
        lookups.push_back(key + "@" + code.value_or("current"));
        const auto found = texts.find({key, code.value_or("current")});
        // A missing text comes back as an empty string, which the helper has to treat as not found
        // for its next step to be tried.
        return found == texts.end() ? std::string() : found->second;
    }
    std::map<std::pair<std::string, std::string>, std::string> texts;
    mutable std::vector<std::string> lookups;
};

class DeviceSpeaksGerman final : public bfn::IDeviceInfoProvider {
public:
    float Dpi() const override { return 0; }
    int StatusBarHeightInPixels() const override { return 0; }
    int ScreenWidth() const override { return 0; }
    int ScreenHeight() const override { return 0; }
    float ScaleFactor() const override { return 1; }
    float NativeScaleFactor() const override { return 1; }
    std::string LanguageCode() const override { return "de-DE"; }
    bfn::MemoryInfo MemoryInfo() const override { return {}; }
};

class LocalizationHelperTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<TableTranslations> translations = std::make_shared<TableTranslations>();
    bfn::LocalizationHelper helper{translations, std::make_shared<DeviceSpeaksGerman>()};
};

TEST_F(LocalizationHelperTest, TheRemoteKeyThenTheDefaultKeyThenTheDefaultValue) {
    translations->texts = {{{"remote", "de-DE"}, "Fern"}, {{"key", "de-DE"}, "Schlüssel"}, {{"key", "current"}, "Key"},
                           {{"self", "current"}, "self"}, {{"only", "current"}, "Only"}};
    struct Case {
        const char* key;
        const char* remote;
        bool device;
        std::optional<std::string> fallback;
        // Holds a plain pointer to a literal; the comparison below is by content because the
        // helper's result is a std::string.
        const char* text;
    };
    const std::vector<Case> cases{
        {"key", "remote", true, "x", "Fern"},
        {"key", "", true, "x", "Schlüssel"},
        {"key", "missing", true, "x", "Schlüssel"},
        {"key", "remote", false, "x", "Key"},      // the remote text is German only
        {"only", "", true, "x", "Only"},           // no German text: the current language's
        {"self", "", false, "Default", "Default"},  // a text equal to its key counts as missing
        {"none", "", false, "Default", "Default"},
        {"none", "", false, std::nullopt, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helper.GetLocalizedString(c.key, c.remote, c.device, c.fallback), c.text) << c.key << "/" << c.remote;
}

TEST_F(LocalizationHelperTest, WithoutTheDeviceLanguageEveryLookupIsInTheCurrentOne) {
    helper.GetLocalizedString("key", "remote", false, "x");
    // The table is empty here, so each step misses and the whole chain runs. The default key is
    // expected twice in the current language, even though no device language was asked for.
    EXPECT_EQ(translations->lookups, (std::vector<std::string>{"remote@current", "key@current", "key@current"}));
}

}  // namespace
