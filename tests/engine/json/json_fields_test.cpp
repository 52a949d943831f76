/*
 * Writes records to JSON text and reads them back through the field tables that their types
 * declare. Record covers the kinds of value a table can bind here, from numbers and text to an
 * optional, a date, a list, a map, a nested record, an enum and free JSON. Writing takes a profile
 * that decides on indentation and on whether empty values appear; reading starts from a
 * default-constructed record, or one passed in, and changes only what the text holds. Conversion
 * errors carry the path to the value at fault.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::JsonField;
using engine::JsonWriterProfile;

// The gap before 7 tells the enum's value from its position: Third is written as 7, not as 2.
enum class Mode { First = 0, Second = 1, Third = 7 };

struct Inner {
    int level = 1;
    std::string name = "inner";
    static const engine::JsonFieldTable<Inner>& JsonFields() {
        // Built on the first call and shared by all later ones, so returning a reference is fine.
        static const auto table =
            engine::MakeJsonFields<Inner>(JsonField("level", &Inner::level), JsonField("name", &Inner::name));
        return table;
    }
};

class Record {
public:
    static const engine::JsonFieldTable<Record>& JsonFields() {
        // The order of the entries here is the order of the members in the written text, and the
        // strings are the JSON names. A field left out of this table would be neither written nor
        // read.
        static const auto table = engine::MakeJsonFields<Record>(
            JsonField("install_id", &Record::_installId), JsonField("app_start_count", &Record::_appStartCount),
            JsonField("enabled", &Record::_isEnabled), JsonField("ratio", &Record::_ratio),
            JsonField("scale", &Record::_scale), JsonField("install_date", &Record::_installDate),
            JsonField("values", &Record::_values), JsonField("counts", &Record::_counts),
            JsonField("inner", &Record::_inner), JsonField("mode", &Record::_mode),
            JsonField("extra", &Record::_extra));
        return table;
    }

    // Starts as none, which is what lets the tests tell a profile that leaves such members out
    // from one that writes null.
    std::optional<std::string> _installId;
    int _appStartCount = 3;
    bool _isEnabled = true;
    double _ratio = 1.5;
    // A float that has no exact binary form: it has to be written as 0.1, without the extra digits
    // it would show when widened to double.
    float _scale = 0.1f;
    DateTime _installDate{2021, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc};
    std::vector<int> _values{1, 2};
    // Given out of order on purpose of the check: the map sorts its keys, so "a" is written before
    // "b".
    std::map<std::string, int> _counts{{"b", 2}, {"a", 1}};
    Inner _inner;
    Mode _mode = Mode::Third;
    engine::Json _extra;
};

// Both install_id, which is none, and extra, which is a null JSON value, are missing from the
// text. Passing false to Sdk drops the line breaks and blanks but still leaves those two out.
TEST(JsonFieldsTest, TheSdkProfileLeavesOutNoneAndIndentsWithTwoBlanks) {
    const Record record;
    EXPECT_EQ(engine::ToJsonText(record, JsonWriterProfile::Sdk()),
              "{\n"
              "  \"app_start_count\": 3,\n"
              "  \"enabled\": true,\n"
              "  \"ratio\": 1.5,\n"
              "  \"scale\": 0.1,\n"
              "  \"install_date\": \"2021-03-04T05:06:07Z\",\n"
              "  \"values\": [\n"
              "    1,\n"
              "    2\n"
              "  ],\n"
              "  \"counts\": {\n"
              "    \"a\": 1,\n"
              "    \"b\": 2\n"
              "  },\n"
              "  \"inner\": {\n"
              "    \"level\": 1,\n"
              "    \"name\": \"inner\"\n"
              "  },\n"
              "  \"mode\": 7\n"
              "}");
    EXPECT_EQ(engine::ToJsonText(record, JsonWriterProfile::Sdk(false)),
              "{\"app_start_count\":3,\"enabled\":true,\"ratio\":1.5,\"scale\":0.1,"
              "\"install_date\":\"2021-03-04T05:06:07Z\",\"values\":[1,2],\"counts\":{\"a\":1,\"b\":2},"
              "\"inner\":{\"level\":1,\"name\":\"inner\"},\"mode\":7}");
}

TEST(JsonFieldsTest, TheGameProfileIsCompactAndWritesNulls) {
    Record record;
    record._installId = "id-1";
    // An empty list is not none, so it is written as [] and not as null.
    record._values.clear();
    EXPECT_EQ(engine::ToJsonText(record, JsonWriterProfile::Game()),
              "{\"install_id\":\"id-1\",\"app_start_count\":3,\"enabled\":true,\"ratio\":1.5,\"scale\":0.1,"
              "\"install_date\":\"2021-03-04T05:06:07Z\",\"values\":[],\"counts\":{\"a\":1,\"b\":2},"
              "\"inner\":{\"level\":1,\"name\":\"inner\"},\"mode\":7,\"extra\":null}");
}

TEST(JsonFieldsTest, ARecordRoundTripsThroughBothProfiles) {
    Record record;
    record._installId = "abc";
    record._appStartCount = -12;
    record._isEnabled = false;
    // Needs all 17 significant digits; written with fewer it would read back as 0.3, a different
    // double.
    record._ratio = 0.30000000000000004;
    record._scale = 2.75f;
    // The ticks on top of 999 milliseconds check that the date's text keeps its whole fraction,
    // since the tick counts are compared below.
    record._installDate = DateTime(1999, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc) + DateTime::Ticks(1234);
    record._values = {5, 6, 7};
    record._counts = {{"x", 9}};
    record._inner = {42, "deep"};
    record._mode = Mode::Second;
    record._extra = engine::Json::parse(R"({"free":[1,"two",null]})");
    for (const auto& profile : {JsonWriterProfile::Sdk(), JsonWriterProfile::Sdk(false), JsonWriterProfile::Game()}) {
        const std::string text = engine::ToJsonText(record, profile);
        const auto back = engine::FromJsonText<Record>(text);
        ASSERT_TRUE(back);
        // Writing the copy again compares all written fields at once; the date and the ratio are
        // then compared as values too.
        EXPECT_EQ(engine::ToJsonText(*back, profile), text);
        EXPECT_EQ(back->_installDate.TicksValue(), record._installDate.TicksValue());
        EXPECT_EQ(back->_installDate.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(back->_ratio, record._ratio);
    }
}

// Reading starts from the constructor's values, so ratio stays 1.5 and values stays {1, 2}. The
// same holds one level down: inner gets a new name and keeps its level.
TEST(JsonFieldsTest, MissingMembersKeepTheConstructorValueAndUnknownOnesAreIgnored) {
    const auto record = engine::FromJsonText<Record>(
        R"({"app_start_count": 9, "unknown": {"deep": [1, 2]}, "inner": {"name": "n"}, "enabled": null})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->_appStartCount, 9);
    EXPECT_FALSE(record->_installId);
    EXPECT_TRUE(record->_isEnabled) << "null for a value that cannot be none keeps it";
    EXPECT_EQ(record->_ratio, 1.5);
    EXPECT_EQ(record->_values, (std::vector<int>{1, 2}));
    EXPECT_EQ(record->_inner.level, 1) << "a nested record keeps its own constructor values too";
    EXPECT_EQ(record->_inner.name, "n");
}

// The constructor already put 1 and 2 in the list and two keys in the map. Reading clears them
// first, so only what the text gives is left.
TEST(JsonFieldsTest, ListsAreReplacedNotAppendedTo) {
    const auto record = engine::FromJsonText<Record>(R"({"values": [3], "counts": {"z": 26}})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->_values, std::vector<int>{3});
    EXPECT_EQ(record->_counts, (std::map<std::string, int>{{"z", 26}}));
}

TEST(JsonFieldsTest, TextWithoutContentGivesNoneAndBadTextFailsWithItsPath) {
    EXPECT_FALSE(engine::FromJsonText<Record>(""));
    EXPECT_FALSE(engine::FromJsonText<Record>(" \r\n\t"));
    EXPECT_FALSE(engine::FromJsonText<Record>("null"));
    EXPECT_TRUE(engine::FromJsonText<Record>("\xEF\xBB\xBF{}")) << "a byte-order mark is not content";
    EXPECT_TRUE(engine::FromJsonText<Record>("{/* note */ \"mode\": 1}"));

    struct Case {
        const char* text;
        const char* error;
    };
    // Members in a path are joined by dots and list items are given by index from 0, as in
    // values[1]; an error at the root has no path. A null is refused inside a list, where there is
    // no earlier value to keep, although it is accepted for a plain member. 3000000000 is a whole
    // number but more than an int holds, which is 2147483647.
    const Case cases[] = {
        {R"({"app_start_count": "3"})", "at \"app_start_count\": expected an integer, got string"},
        {R"({"app_start_count": 1.5})", "at \"app_start_count\": expected an integer, got number"},
        {R"({"app_start_count": 3000000000})", "at \"app_start_count\": integer out of range"},
        {R"({"values": [1, null]})", "at \"values[1]\": expected a value, got null"},
        {R"({"inner": {"level": true}})", "at \"inner.level\": expected an integer, got boolean"},
        {R"({"install_date": "yesterday"})", "at \"install_date\": not an ISO 8601 date-time: \"yesterday\""},
        {R"([1, 2])", "expected an object, got array"},
    };
    for (const auto& c : cases) {
        try {
            engine::FromJsonText<Record>(c.text);
            // Reached only when reading did not throw; without it a bad text that was accepted
            // would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const engine::JsonError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // Text that is not complete JSON gives the same exception type as a wrong value, so a caller
    // needs one catch for both.
    EXPECT_THROW(engine::FromJsonText<Record>("{\"mode\": 1"), engine::JsonError);
    // A whole number with a fraction part is still that number.
    EXPECT_EQ(engine::FromJsonText<Record>(R"({"app_start_count": 4.0})")->_appStartCount, 4);
}

TEST(JsonFieldsTest, FillingAnExistingRecordTouchesOnlyWhatTheTextHas) {
    Record record;
    record._appStartCount = 77;
    // This overload fills the record it is given and returns whether the text had content. The
    // whole number 2 is accepted for a double, and the start count keeps 77, not the constructor's
    // 3.
    ASSERT_TRUE(engine::FromJsonText(R"({"ratio": 2})", record));
    EXPECT_EQ(record._ratio, 2.0);
    EXPECT_EQ(record._appStartCount, 77);
    EXPECT_FALSE(engine::FromJsonText("", record));
}

}  // namespace
