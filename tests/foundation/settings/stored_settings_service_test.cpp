/*
 * Checks the settings service against the store beneath it: booleans are kept as integers, a
 * default is used only for an absent key, and saved values return after the store is unloaded.
 * Several checks write through one layer and read through the other, so the stored form is tested
 * and not only the round trip.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/stored_settings.h"
#include "foundation/settings/stored_settings_service.h"

namespace lexiburst {
namespace {

using S = StoredSettingsService;

TEST(StoredSettingsServiceTest, BooleansAreStoredAsOneAndZero) {
    S::SetBool("haptics_enabled", true);
    S::SetBool("debug_flag", false);
    // The default of -1 keeps an absent key from passing for a stored 0.
    EXPECT_EQ(engine::StoredSettings::GetInt("haptics_enabled", -1), 1);
    EXPECT_EQ(engine::StoredSettings::GetInt("debug_flag", -1), 0);
    EXPECT_TRUE(S::GetBool("haptics_enabled"));
    EXPECT_FALSE(S::GetBool("debug_flag", true));
}

TEST(StoredSettingsServiceTest, DefaultsStandOnlyForAbsentKeys) {
    engine::StoredSettings::SetInt("zero", 0);
    engine::StoredSettings::SetInt("two", 2);
    engine::StoredSettings::SetInt("one", 1);
    engine::StoredSettings::SetString("text", "hello");
    engine::StoredSettings::SetFloat("half", 0.5f);

    struct Case {
        const char* what;
        std::function<bool()> holds;
    };
    // A stored 1 reads as true, but 2 reads as false even with a default of true. A text key
    // counts as present, so GetInt gives 0 rather than the default 7, and GetBool gives false.
    const Case cases[] = {
        {"absent int", [] { return S::GetInt("absent") == 0 && S::GetInt("absent", 7) == 7; }},
        {"int holding 0", [] { return S::GetInt("zero", 7) == 0; }},
        {"int of a text key", [] { return S::GetInt("text", 7) == 0; }},
        {"absent float", [] { return S::GetFloat("absent") == 0.0f && S::GetFloat("absent", 2.5f) == 2.5f; }},
        {"stored float", [] { return S::GetFloat("half", 9.0f) == 0.5f; }},
        {"absent string", [] { return S::GetString("absent").empty(); }},
        {"stored string", [] { return S::GetString("text") == "hello"; }},
        {"bool holding 2", [] { return !S::GetBool("two") && !S::GetBool("two", true); }},
        {"bool holding 1", [] { return S::GetBool("one") && S::GetBool("one", false); }},
        {"bool holding 0", [] { return !S::GetBool("zero", true); }},
        {"absent bool", [] { return !S::GetBool("absent") && S::GetBool("absent", true); }},
        {"bool of a text key", [] { return !S::GetBool("text", true); }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.holds()) << c.what;
}

TEST(StoredSettingsServiceTest, ValuesSurviveARestartOfTheStore) {
    S::SetInt("count", 12);
    S::SetString("name", "lexi");
    S::SetBool("flag", true);
    // Save has to come before Unload, because the reads below can only find what was saved.
    engine::StoredSettings::Save();
    engine::StoredSettings::Unload();
    EXPECT_EQ(S::GetInt("count"), 12);
    EXPECT_EQ(S::GetString("name"), "lexi");
    EXPECT_TRUE(S::GetBool("flag"));
}

}  // namespace
}  // namespace lexiburst
