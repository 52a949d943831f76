/*
 * Tests how a settings object is turned into named, typed menu items and kept in step with it.
 * Tuning describes its fields with marks; CreateItemsFromObject builds items from them, setters
 * write back to the object, UpdateItemsFromObject reads it again, and JSON files carry the items
 * in and out. Values are held as JSON text inside each item, and bounds and enum exclusions act in
 * the typed setters but not when a file is loaded. Each test starts with a new Tuning and the
 * items made from it.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/settings/debug_menu_settings.h"
#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/storage/storage.h"
#include "tests/support/engine_test.h"

namespace lexiburst {

enum class Difficulty { Easy, Normal, Hard };

// The specialization has to stand in the namespace of the primary template and ahead of the first
// use of the enum as a field, which is in Tuning below.
template <>
struct DebugMenuEnum<Difficulty> {
    static constexpr const char* TypeName = "Difficulty";
    // Gives the names that items show and store. Their order here is the order of an item's
    // EnumValues, with the excluded names left out.
    static std::vector<std::pair<Difficulty, std::string>> Values() {
        return {{Difficulty::Easy, "Easy"}, {Difficulty::Normal, "Normal"}, {Difficulty::Hard, "Hard"}};
    }
};

}  // namespace lexiburst

namespace {

using lexiburst::DebugMenuFieldOf;
using lexiburst::DebugMenuItemAttribute;
using lexiburst::DebugMenuItemType;
using lexiburst::DebugMenuSettings;
using lexiburst::Difficulty;

// A mark with limits on both sides; the lives field uses 0 and 10.
DebugMenuItemAttribute Bounded(std::string name, int min, int max) {
    DebugMenuItemAttribute attribute(std::move(name), "bounded");
    attribute.MinValue = min;
    attribute.MaxValue = max;
    return attribute;
}

// One field for each kind of item, with values that differ from the type's zero so that a lost
// value shows. lives starts at 42, above its limit of 10, and unsupported has a type that no item
// kind fits.
struct Tuning {
    int lives = 42;
    float speed = 1.5f;
    bool godMode = true;
    std::string nickname = "ada";
    engine::Vector2 offset{1.0f, 2.0f};
    engine::Vector3 spawn{1.0f, 2.0f, 3.0f};
    engine::Color tint{0.5f, 0.25f, 1.0f, 1.0f};
    Difficulty difficulty = Difficulty::Hard;
    int first = 1;
    int second = 2;
    std::vector<int> unsupported;

    static std::vector<lexiburst::DebugMenuField<Tuning>> DebugMenuFields() {
        DebugMenuItemAttribute difficultyMark("difficulty", "how hard");
        // Takes "Normal" out of the choices an item offers, though the enum itself still has it.
        difficultyMark.EnumExclude = {"Normal"};
        return {
            DebugMenuFieldOf("lives", &Tuning::lives, Bounded("lives", 0, 10)),
            DebugMenuFieldOf("speed", &Tuning::speed, DebugMenuItemAttribute("speed", "how fast")),
            DebugMenuFieldOf("godMode", &Tuning::godMode, DebugMenuItemAttribute("godMode")),
            DebugMenuFieldOf("nickname", &Tuning::nickname, DebugMenuItemAttribute("nickname")),
            DebugMenuFieldOf("offset", &Tuning::offset, DebugMenuItemAttribute("offset")),
            DebugMenuFieldOf("spawn", &Tuning::spawn, DebugMenuItemAttribute("spawn")),
            DebugMenuFieldOf("tint", &Tuning::tint, DebugMenuItemAttribute("tint")),
            DebugMenuFieldOf("difficulty", &Tuning::difficulty, difficultyMark),
            // Two marks of one name: the later field wins the item.
            DebugMenuFieldOf("first", &Tuning::first, DebugMenuItemAttribute("shared")),
            DebugMenuFieldOf("second", &Tuning::second, DebugMenuItemAttribute("shared")),
            DebugMenuFieldOf("unsupported", &Tuning::unsupported, DebugMenuItemAttribute("unsupported"), "List"),
        };
    }
};

class DebugMenuSettingsTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        tuning = std::make_shared<Tuning>();
        // The items keep writing to this Tuning when they are set, so the tests hold on to the
        // same object and compare its fields.
        settings.CreateItemsFromObject(tuning);
    }
    std::string PathOf(const std::string& name) { return (dataDir() / name).string(); }
    void WriteFile(const std::string& name, const std::string& text) {
        engine::Storage::WriteFileAtomic(dataDir() / name, text);
    }
    // The result is dereferenced unchecked, so the file must exist; the tests read files just
    // after saving them.
    std::string ReadFile(const std::string& name) { return *engine::Storage::ReadFile(dataDir() / name); }

    std::shared_ptr<Tuning> tuning;
    DebugMenuSettings settings;
};

TEST_F(DebugMenuSettingsTest, ItemsTakeTheFieldsKindsAndValues) {
    const auto& items = settings.DebugItems();
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->Name);
    // Eleven fields give ten items, because first and second share one mark name. The rest keep
    // the order in which they were declared.
    EXPECT_EQ(names, (std::vector<std::string>{"lives", "speed", "godMode", "nickname", "offset", "spawn", "tint",
                                               "difficulty", "shared", "unsupported"}));
    EXPECT_EQ(settings.GetItem("speed")->GetFloatValue(), 1.5f);
    EXPECT_TRUE(settings.GetItem("godMode")->GetBoolValue());
    EXPECT_EQ(settings.GetItem("nickname")->GetStringValue(), "ada");
    EXPECT_EQ(settings.GetItem("offset")->GetVector2Value(), (engine::Vector2{1.0f, 2.0f}));
    EXPECT_EQ(settings.GetItem("spawn")->GetVector3Value(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(settings.GetItem("tint")->GetColorValue(), (engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));
    // Pins down the stored text itself: the order of the keys and the form of the numbers, 1.0 and
    // not 1. Saved files depend on it.
    EXPECT_EQ(*settings.GetItem("tint")->JsonValue, R"({"r":0.5,"g":0.25,"b":1.0,"a":1.0})");
    const auto difficulty = settings.GetItem("difficulty");
    EXPECT_EQ(difficulty->TypeName, "Difficulty");
    // "Normal" is missing because the mark excludes it.
    EXPECT_EQ(difficulty->EnumValues, (std::vector<std::string>{"Easy", "Hard"}));
    EXPECT_EQ(difficulty->GetEnumValue(), "Hard");
    // A field of an unsupported type still gets an item, but one without a value.
    EXPECT_EQ(settings.GetItem("unsupported")->ItemType, DebugMenuItemType::Auto);
    EXPECT_FALSE(settings.GetItem("unsupported")->IsSet());
}

TEST_F(DebugMenuSettingsTest, BoundsHoldTheItemNotTheField) {
    const auto lives = settings.GetItem("lives");
    // The field's 42 is cut to the upper limit when the item is made. The object keeps 42 until a
    // setter runs; after -5 both the item and the field stand at 0.
    EXPECT_EQ(lives->GetIntValue(), 10);
    EXPECT_EQ(tuning->lives, 42) << "the first value writes nothing back";
    lives->SetIntValue(-5);
    EXPECT_EQ(lives->GetIntValue(), 0);
    EXPECT_EQ(tuning->lives, 0);
}

TEST_F(DebugMenuSettingsTest, TwoFieldsOfOneNameLeaveTheLater) {
    const auto shared = settings.GetItem("shared");
    // The value comes from second. The setter must follow the same field, so first keeps its 1.
    EXPECT_EQ(shared->GetIntValue(), 2);
    shared->SetIntValue(7);
    EXPECT_EQ(tuning->second, 7);
    EXPECT_EQ(tuning->first, 1);
}

TEST_F(DebugMenuSettingsTest, SettersWriteBackAndAnUnknownEnumNameIsIgnored) {
    settings.GetItem("nickname")->SetStringValue("bo");
    settings.GetItem("tint")->SetColorValue({0, 0, 0, 0.5f});
    settings.GetItem("difficulty")->SetEnumValue("Easy");
    EXPECT_EQ(tuning->nickname, "bo");
    EXPECT_EQ(tuning->tint, (engine::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(tuning->difficulty, Difficulty::Easy);

    int runs = 0;
    const auto difficulty = settings.GetItem("difficulty");
    // Hooked up after the valid change to "Easy", so a count of 0 means that neither refused name
    // got as far as a change.
    difficulty->OnValueChanged = [&] { ++runs; };
    difficulty->SetEnumValue("Normal");  // excluded
    difficulty->SetEnumValue("Impossible");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(difficulty->GetEnumValue(), "Easy");
}

TEST_F(DebugMenuSettingsTest, AValueTheFieldCannotTakeIsLoggedAndTheFieldKept) {
    // Hands the token over directly, without the check of names that SetEnumValue makes. The fault
    // comes up when the value is applied to the field, where it is logged and not thrown to the
    // caller.
    settings.GetItem("difficulty")->SetValueFromJToken(engine::Json("Impossible"));
    EXPECT_EQ(tuning->difficulty, Difficulty::Hard);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error,
                                        "Error applying debug item difficulty to field: Requested value 'Impossible'"));
}

TEST_F(DebugMenuSettingsTest, LoadingSetsValuesWithoutBounds) {
    // 42 lies above the item's limit of 10 and is kept as it is, unlike the same value taken from
    // the object. It also reaches the field.
    WriteFile("in.json", R"({"lives": {"type": "int", "value": 42}, "note": 3})");
    settings.LoadFromJson(PathOf("in.json"));
    EXPECT_EQ(*settings.GetItem("lives")->JsonValue, "42");
    EXPECT_EQ(settings.GetItem("lives")->GetIntValue(), 42);
    EXPECT_EQ(tuning->lives, 42);
    EXPECT_FALSE(settings.GetItem("note")) << "a property that is no object is skipped";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Debug menu settings loaded from " + PathOf("in.json")));
}

TEST_F(DebugMenuSettingsTest, APropertyWithoutTypeIsAStringNamedAfterItself) {
    // Four properties that match no existing item, so loading has to create them. They cover a
    // missing type, an enum known by its list of names, an unknown type that becomes Auto, and an
    // integer with limits of its own.
    WriteFile("in.json", R"({"motto": {"value": "hello"}, "level": {"type": "Difficulty", "value": "Hard",
        "enum_values": ["Easy", "Hard"]}, "blob": {"type": "Blob", "value": 1}, "count": {"type": "int", "min": 2,
        "max": 4, "value": 9}})");
    settings.LoadFromJson(PathOf("in.json"));
    const auto motto = settings.GetItem("motto");
    ASSERT_TRUE(motto);
    EXPECT_EQ(motto->ItemType, DebugMenuItemType::String);
    EXPECT_EQ(motto->TypeName, "string");
    EXPECT_EQ(motto->Description, "motto");
    EXPECT_EQ(motto->GetStringValue(), "hello");
    EXPECT_EQ(settings.GetItem("level")->ItemType, DebugMenuItemType::Enum);
    EXPECT_EQ(settings.GetItem("blob")->ItemType, DebugMenuItemType::Auto);
    const auto count = settings.GetItem("count");
    EXPECT_EQ(count->GetIntValue(), 9) << "loaded, not clamped";
    // The same 9 that loading let through is cut to 4 here, which shows that the limits from the
    // file were read and act in the setter.
    count->SetIntValue(9);
    EXPECT_EQ(count->GetIntValue(), 4);
}

TEST_F(DebugMenuSettingsTest, AnUnsetItemSavesNullAndReloadsUnset) {
    DebugMenuSettings plain;
    // Made by hand and tied to no field, so the test deals with the item and the file alone.
    auto item = std::make_shared<DebugMenuSettings::DebugItem>();
    item->Name = "later";
    item->TypeName = "int";
    item->ItemType = DebugMenuItemType::Integer;
    plain.AddItem(item);
    plain.SaveToJson(PathOf("unset.json"));
    EXPECT_EQ(engine::ParseJson(ReadFile("unset.json"))["later"]["value"], nullptr);

    // Gives the item a value first, so that loading the saved null has something to clear. A null
    // in the file must unset the item and not be skipped.
    item->SetIntValue(3);
    plain.LoadFromJson(PathOf("unset.json"));
    EXPECT_FALSE(item->IsSet());
    // Reading an unset integer gives 0 and is no error.
    EXPECT_EQ(item->GetIntValue(), 0);
}

TEST_F(DebugMenuSettingsTest, SaveLoadSaveGivesTheSameBytes) {
    settings.SaveToJson();
    const std::string first = ReadFile("debug_settings.json");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "Debug menu settings saved to " + (dataDir() / "debug_settings.json").string()));
    // Starts without items, so whatever it saves was rebuilt from the file alone. Anything lost or
    // reordered on the way would change the bytes.
    DebugMenuSettings reloaded;
    // Without a path, saving and loading use debug_settings.json in the data directory.
    reloaded.LoadFromJson();
    reloaded.SaveToJson();
    EXPECT_EQ(ReadFile("debug_settings.json"), first);
    // Two spaces for each level, with the type as the first key of an item.
    EXPECT_NE(first.find("\n  \"lives\": {\n    \"type\": \"int\""), std::string::npos) << first;
    EXPECT_EQ(reloaded.GetItem("tint")->GetColorValue(), (engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));
}

TEST_F(DebugMenuSettingsTest, FileFaultsAreLoggedAndLeaveTheItems) {
    settings.LoadFromJson(PathOf("missing.json"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Debug settings file not found at " + PathOf("missing.json")));
    // The type of "fresh" is a number where text is expected, and that stops the load. Properties
    // are taken in the order of the file, so lives has already become 3 and godMode is not
    // reached.
    WriteFile("broken.json", R"({"lives": {"value": 3}, "fresh": {"type": 5}, "godMode": {"value": false}})");
    settings.LoadFromJson(PathOf("broken.json"));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "Error loading debug settings: "));
    EXPECT_EQ(settings.GetItem("lives")->GetIntValue(), 3) << "changed before the fault, kept";
    EXPECT_TRUE(settings.GetItem("godMode")->GetBoolValue()) << "after the fault, untouched";
    WriteFile("list.json", "[1, 2]");
    settings.LoadFromJson(PathOf("list.json"));
    // One for the broken file and one for the list, which is valid JSON but no object. The missing
    // file counted as a warning.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
}

TEST_F(DebugMenuSettingsTest, UpdatingReadsFieldsOfTheItemsNames) {
    tuning->speed = 3.0f;
    tuning->nickname = "cy";
    // Fields are looked up here by their own name and not by the name in their mark. The shared
    // item therefore finds no field and keeps its 2, although first has changed.
    tuning->first = 5;
    settings.UpdateItemsFromObject(tuning);
    EXPECT_EQ(settings.GetItem("speed")->GetFloatValue(), 3.0f);
    EXPECT_EQ(settings.GetItem("nickname")->GetStringValue(), "cy");
    EXPECT_EQ(settings.GetItem("shared")->GetIntValue(), 2) << "no field is named \"shared\"";

    // An item of another kind than its field is logged and the rest go on.
    settings.GetItem("speed")->ItemType = DebugMenuItemType::String;
    tuning->godMode = false;
    settings.UpdateItemsFromObject(tuning);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "Error updating debug item speed from object: "));
    EXPECT_FALSE(settings.GetItem("godMode")->GetBoolValue());
}

TEST_F(DebugMenuSettingsTest, TextThatIsNoJsonReadsAsAString) {
    const auto nickname = settings.GetItem("nickname");
    // Sets the stored text directly, past the setter that would have written proper JSON with
    // quotes. Text that can't be parsed is taken as a plain string.
    nickname->JsonValue = "not json {";
    EXPECT_EQ(nickname->GetValueAsJToken(), engine::Json("not json {"));
    EXPECT_EQ(nickname->GetStringValue(), "not json {");
    // Empty text counts as no value, and not as an empty string.
    nickname->JsonValue = "";
    EXPECT_FALSE(nickname->GetValueAsJToken());
}

}  // namespace
