/*
 * Runs the static localization manager against a small set of language and term files kept beside
 * the tests. The manager is reached through static functions and keeps its current language
 * between calls, so the resource root, the device plug-in and the proxy have to be in place before
 * the first question that depends on them. The tests cover the choice of language, the lookup of
 * terms, the options that change a found text, and the storing of a newly fetched URL.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_plugins.h"
#include "engine/resources/resources.h"
#include "engine/storage/stored_settings.h"
#include "sdk/core/device/language_code_provider.h"
#include "sdk/engagement/localization/package/localization_manager.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::LocalizationManager;
using bfn::TranslationOptions;

class LocalizationPackageTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(lexiburst::test::TestEnvironment::SourceDir() / "tests/sdk/engagement/localization/fixture");
    }

    // Registers a plug-in class whose objects answer getDefaultLocale with the given code. Both
    // lambdas hold their own copy of the code, because they run after this function has returned.
    // Call it before the manager is first asked for its language.
    static void DeviceSpeaks(std::string code) {
        engine::PluginClass language;
        language.Constructor([code](const engine::PluginArgs&) {
            auto instance = std::make_shared<engine::PluginObject>(bfn::AndroidLanguageCodeProvider::PluginClassName);
            instance->Method("getDefaultLocale", [code](const engine::PluginArgs&) -> engine::PluginValue { return code; });
            return instance;
        });
        engine::PlatformPlugins::RegisterClass(bfn::AndroidLanguageCodeProvider::PluginClassName, std::move(language));
    }
};

class RecordingProxy final : public bfn::ILocalizationProxy {
public:
    int Environment() const override { return 0; }
    std::string AppId() const override { return "app"; }
    // Keeps the callback instead of fetching anything, so the test itself decides when a URL
    // arrives and how often. `this->` is needed because the parameter hides the member.
    void RegisterFetchedLocalizationUrl(UrlCallback callback) override { this->callback = std::move(callback); }
    UrlCallback callback;
};

TEST_F(LocalizationPackageTest, LanguagesKeepTheirOrderAndDisabledOnesAreListedButNotCounted) {
    std::vector<std::string> all;
    for (const auto& language : LocalizationManager::GetAllLanguages()) all.push_back(language.Code);
    EXPECT_EQ(all, (std::vector<std::string>{"en", "pt", "he", "de", "en-CA"}));  // the entry without a code is skipped
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(), (std::vector<std::string>{"en", "pt", "he", "en-CA"}));
    // By default the disabled "de" is left out. With both flags false it is back, and "en-CA" no
    // longer has an entry of its own beside "en".
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(false, false), (std::vector<std::string>{"en", "pt", "he", "de"}));
}

TEST_F(LocalizationPackageTest, TheStartLanguageFollowsTheDevice) {
    struct Case {
        const char* device;
        const char* current;
    };
    // An exact match wins, so "en-CA" is not cut down to "en". "pt-BR" has no entry and falls back
    // to "pt". "de-DE" would fall back to "de" in the same way, but that language is disabled, so
    // it ends at the first enabled one, "en", just as the unknown "fr-FR" does.
    for (const Case& c : {Case{"pt", "pt"}, Case{"en-CA", "en-CA"}, Case{"pt-BR", "pt"}, Case{"de-DE", "en"},
                          Case{"fr-FR", "en"}}) {
        // The chosen language outlives a single call, so each case starts from a reset. The root
        // and the plug-in follow the reset and precede the question, since the answer depends on
        // both.
        engine::ResetRegistry::ResetAll();
        engine::Resources::SetRoot(lexiburst::test::TestEnvironment::SourceDir() / "tests/sdk/engagement/localization/fixture");
        DeviceSpeaks(c.device);
        EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), c.current) << c.device;
    }
}

TEST_F(LocalizationPackageTest, TranslationsComeFromTheCurrentOrTheOverrideLanguage) {
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");  // no device plug-in: the first enabled language
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetTranslation("hello"), "Hello");
    struct Case {
        const char* overrideLanguage;
        const char* text;
    };
    // The override may be a code or a language name, and it reaches "de" although that language is
    // disabled. An unknown language, or one whose terms cannot be read, gives an empty text and
    // does not fall back to the current language's "Hello".
    for (const Case& c : {Case{"pt", "Olá"}, Case{"Portuguese", "Olá"}, Case{"de", "Hallo"}, Case{"xx", ""},
                          Case{"en-CA", ""}}) {
        TranslationOptions options;
        options.OverrideLanguage = c.overrideLanguage;
        EXPECT_EQ(LocalizationManager::GetTranslation("hello", options), c.text) << c.overrideLanguage;
    }
    EXPECT_EQ(LocalizationManager::GetTranslation("missing"), "");
    EXPECT_EQ(LocalizationManager::GetTranslation("blank"), "");
    // Filled beforehand, so that the check can tell an output left alone from one that was
    // cleared.
    std::string text = "kept";
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("missing", text));
    EXPECT_EQ(text, "kept");
}

TEST_F(LocalizationPackageTest, ABrokenTermFileIsReportedAndLeavesItsLanguageEmpty) {
    // Choosing the language succeeds although its term file is broken: it is in the list, and just
    // its texts are lacking. The refused "xx" further down must leave this choice as it is.
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguageCode("en-CA"));
    EXPECT_EQ(LocalizationManager::GetTranslation("hello"), "");
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[Localization] Could not read the terms of \"en-CA\""));
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguageCode("xx"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en-CA");
}

TEST_F(LocalizationPackageTest, ParametersAreAppliedOnlyWhenAsked) {
    const std::vector<std::pair<std::string, std::string>> parameters{{"NAME", "Ann"}, {"WHAT", "coins"}};
    TranslationOptions options;
    // The options hold a pointer to the list, so the list has to live as long as the options are
    // used.
    options.LocalParametersRoot = &parameters;
    EXPECT_EQ(LocalizationManager::GetTranslation("greet", options), "Hi {[NAME]}, you have {[WHAT]}");
    options.ApplyParameters = true;
    // "coins" is itself a term, so its translation "Coins" is put in, while "Ann" goes in as it
    // is. Turning off AllowLocalizedParameters below brings back the raw "coins".
    EXPECT_EQ(LocalizationManager::GetTranslation("greet", options), "Hi Ann, you have Coins");
    options.AllowLocalizedParameters = false;
    EXPECT_EQ(LocalizationManager::GetTranslation("greet", options), "Hi Ann, you have coins");
}

TEST_F(LocalizationPackageTest, RightToLeftTextsAreTurnedForDrawingAsTheFlagsSay) {
    TranslationOptions options;
    options.OverrideLanguage = "he";
    // The stored text is "abc 123". Turned as a whole it would read "321 cba"; by default the
    // digits keep their own order, which gives "123 cba".
    EXPECT_EQ(LocalizationManager::GetTranslation("hello", options), "123 cba");
    options.IgnoreRTLNumbers = false;
    EXPECT_EQ(LocalizationManager::GetTranslation("hello", options), "321 cba");
    options.MaxLineLengthForRTL = 3;
    // The line is broken before the text is turned: "abc 123" becomes "abc" and "123", and each is
    // then turned by itself. Turning first would put the digits on the upper line.
    EXPECT_EQ(LocalizationManager::GetTranslation("hello", options), "cba\n321");
    options.FixForRTL = false;
    // The line limit of 3 is still set, yet no break appears: without the right-to-left step the
    // stored text comes back untouched.
    EXPECT_EQ(LocalizationManager::GetTranslation("hello", options), "abc 123");
}

TEST_F(LocalizationPackageTest, ANewUrlIsStoredAndLoggedOnceThroughTheProxy) {
    const auto proxy = std::make_shared<RecordingProxy>();
    LocalizationManager::SetProxy(proxy);
    LocalizationManager::Initialize();
    // Stops the test if no callback was handed over, since the next lines call it.
    ASSERT_TRUE(proxy->callback);
    proxy->callback("https://example.test/terms.csv");
    proxy->callback("https://example.test/terms.csv");
    proxy->callback("");
    EXPECT_EQ(engine::StoredSettings::GetString("BFN_LastLocalizationUrlKey"), "https://example.test/terms.csv");
    // The repeated URL and the empty one add no entry, and the empty one does not overwrite the
    // stored value. The count takes in all Info entries, so an unrelated one would fail it too.
    EXPECT_EQ(log().Count(engine::LogLevel::Info), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Localization] New localisation URL: https://example.test/terms.csv"));
}

}  // namespace
