/*
 * Checks how SDK records are turned into JSON text and back: key naming, members left out,
 * defaults kept, errors, and fields declared by an interface type. Each record type lists its
 * fields in a static table, and the serializer works from that table in both directions. Reading
 * starts from a default-constructed record and overwrites only what the text contains, so the
 * initial values of the members are part of what is tested.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/text/date_time.h"
#include "sdk/core/serialization/concrete_type_converter.h"
#include "sdk/core/serialization/concrete_type_list_converter.h"
#include "sdk/core/serialization/json_serializer.h"
#include "sdk/core/serialization/no_leading_underscore_snake_case_naming_strategy.h"
#include "sdk/core/serialization/sdk_json_field.h"
#include "tests/support/engine_test.h"

namespace {

// Has one member for each kind of value under test. The initial values of _volume and _note are
// deliberately not zero or empty, so that a read which leaves them alone can be told from one that
// resets them.
struct InstallRecord {
    std::optional<std::string> _installId;
    std::optional<std::string> _referrer;
    int _appStartCount = 0;
    bool _isFirstStart = false;
    double _volume = 0.5;
    engine::DateTime _installDate;
    std::vector<int> _levels;
    std::map<std::string, int> _counters;
    bool _isDebugMode = false;
    std::optional<std::string> _note = std::string("from constructor");

    static const engine::JsonFieldTable<InstallRecord>& JsonFields() {
        // Members are written in the order of this table. A key is derived from the member name
        // unless one is given, as for _isDebugMode, which is written as "enabled".
        static const auto table = engine::MakeJsonFields<InstallRecord>(
            BFN_JSON_FIELD(InstallRecord, _installId), BFN_JSON_FIELD(InstallRecord, _referrer),
            BFN_JSON_FIELD(InstallRecord, _appStartCount), BFN_JSON_FIELD(InstallRecord, _isFirstStart),
            BFN_JSON_FIELD(InstallRecord, _volume), BFN_JSON_FIELD(InstallRecord, _installDate),
            BFN_JSON_FIELD(InstallRecord, _levels), BFN_JSON_FIELD(InstallRecord, _counters),
            engine::JsonField("enabled", &InstallRecord::_isDebugMode), BFN_JSON_FIELD(InstallRecord, _note));
        return table;
    }
};

InstallRecord SampleRecord() {
    InstallRecord record;
    record._installId = "abc";
    record._installDate = engine::DateTime(2024, 3, 5, 10, 20, 30, 500, engine::DateTimeKind::Utc);
    record._levels = {1, 2};
    record._counters = {{"MixedCase", 1}};
    record._isDebugMode = true;
    // Without this reset the initial text would be written; with it the member has no value and
    // must be missing from the output.
    record._note.reset();
    return record;
}

TEST(JsonSerializerTest, WritesIndentedSnakeCaseRecordWithoutNoneMembers) {
    // The members without a value, _referrer and _note, are absent, while 0 and false are written.
    // Map keys are data, not member names, so MixedCase is not converted. The 500 milliseconds of
    // the date appear as .5, without trailing zeros.
    const std::string expected =
        "{\n"
        "  \"install_id\": \"abc\",\n"
        "  \"app_start_count\": 0,\n"
        "  \"is_first_start\": false,\n"
        "  \"volume\": 0.5,\n"
        "  \"install_date\": \"2024-03-05T10:20:30.5Z\",\n"
        "  \"levels\": [\n"
        "    1,\n"
        "    2\n"
        "  ],\n"
        "  \"counters\": {\n"
        "    \"MixedCase\": 1\n"
        "  },\n"
        "  \"enabled\": true\n"
        "}";
    EXPECT_EQ(bfn::JsonSerializer().ToText(SampleRecord()), expected);
}

TEST(JsonSerializerTest, WritesOneLineWhenNotFormatted) {
    EXPECT_EQ(bfn::JsonSerializer().ToText(SampleRecord(), false),
              "{\"install_id\":\"abc\",\"app_start_count\":0,\"is_first_start\":false,\"volume\":0.5,"
              "\"install_date\":\"2024-03-05T10:20:30.5Z\",\"levels\":[1,2],\"counters\":{\"MixedCase\":1},"
              "\"enabled\":true}");
}

// The key not_declared has a nested value that must be skipped as a whole, so that app_start_count
// after it is still read.
TEST(JsonSerializerTest, ReadingKeepsConstructorValuesForMissingMembersAndIgnoresUnknownOnes) {
    const auto record = bfn::JsonSerializer().FromText<InstallRecord>(
        R"({"install_id":"x","not_declared":{"deep":[1,2]},"app_start_count":7})");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->_installId, "x");
    EXPECT_EQ(record->_appStartCount, 7);
    EXPECT_EQ(record->_note, "from constructor");
    EXPECT_DOUBLE_EQ(record->_volume, 0.5);
}

// The round trip is not exact: _note had no value, was therefore not written, and comes back with
// its initial text. Code that needs to keep "no value" apart from the default can't rely on a
// missing key.
TEST(JsonSerializerTest, WrittenRecordReadsBackWithItsNoneMemberAtTheConstructorValue) {
    bfn::JsonSerializer serializer;
    const auto back = serializer.FromText<InstallRecord>(serializer.ToText(SampleRecord()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_installId, "abc");
    EXPECT_EQ(back->_installDate, SampleRecord()._installDate);
    EXPECT_EQ(back->_installDate.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(back->_levels, (std::vector<int>{1, 2}));
    EXPECT_TRUE(back->_isDebugMode);
    EXPECT_EQ(back->_note, "from constructor");
}

// Text that is empty or only white space is treated like a JSON null and raises no error. A record
// then gives a null pointer, a string an empty optional.
TEST(JsonSerializerTest, TextWithoutContentOrNullGivesNone) {
    bfn::JsonSerializer serializer;
    EXPECT_EQ(serializer.FromText<InstallRecord>(""), nullptr);
    EXPECT_EQ(serializer.FromText<InstallRecord>(" \n\t"), nullptr);
    EXPECT_EQ(serializer.FromText<InstallRecord>("null"), nullptr);
    EXPECT_EQ(serializer.FromText<std::string>("null"), std::nullopt);
    EXPECT_EQ(serializer.FromText<std::string>("\"hi\""), "hi");
}

// The three inputs fail for different reasons: the text ends too early, an array stands where a
// record is expected, and a string stands where a number is expected. All give the same exception
// type.
TEST(JsonSerializerTest, MalformedTextOrWrongKindReachesTheCaller) {
    bfn::JsonSerializer serializer;
    EXPECT_THROW(serializer.FromText<InstallRecord>("{\"install_id\":"), engine::JsonError);
    EXPECT_THROW(serializer.FromText<InstallRecord>("[1,2]"), engine::JsonError);
    EXPECT_THROW(serializer.FromText<InstallRecord>(R"({"app_start_count":"seven"})"), engine::JsonError);
}

// Can point at itself, which is the shortest way to build a cycle.
struct Node {
    std::shared_ptr<Node> _next;
    static const engine::JsonFieldTable<Node>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Node>(BFN_JSON_FIELD(Node, _next));
        return table;
    }
};

TEST(JsonSerializerTest, RecordThatRefersBackToItselfIsRejected) {
    auto node = std::make_shared<Node>();
    node->_next = node;
    // Following _next would never end, so the writer has to notice the cycle and throw.
    EXPECT_THROW((void)bfn::JsonSerializer().ToText(node), engine::JsonError);
    node->_next = nullptr;  // break the cycle so the node is freed
}

// The virtual destructor makes the type polymorphic, so a "$type" key could matter when it is read
// through a pointer.
struct Inner {
    int _value = 0;
    virtual ~Inner() = default;
    static const engine::JsonFieldTable<Inner>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Inner>(BFN_JSON_FIELD(Inner, _value));
        return table;
    }
};

struct Outer {
    std::shared_ptr<Inner> _inner;
    std::vector<std::shared_ptr<Inner>> _inners;
    static const engine::JsonFieldTable<Outer>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<Outer>(BFN_JSON_FIELD(Outer, _inner), BFN_JSON_FIELD(Outer, _inners));
        return table;
    }
};

// The names Top, Something and Other belong to no type here. The serializer ignores them and
// builds the declared type, both for a single pointer and inside a list, whereas the engine's own
// reader throws on such a name.
TEST(JsonSerializerTest, TypeNamesInNestedRecordsAreUnknownKeysLikeAnyOther) {
    const auto record = bfn::JsonSerializer().FromText<Outer>(
        R"({"$type":"Top","inner":{"$type":"Something","value":5},"inners":[{"$type":"Other","value":6}]})");
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->_inner, nullptr);
    EXPECT_EQ(record->_inner->_value, 5);
    ASSERT_EQ(record->_inners.size(), 1u);
    EXPECT_EQ(record->_inners[0]->_value, 6);
    // The game's own reads outside the serializer still honour "$type".
    EXPECT_THROW(engine::FromJson<Outer>(engine::ParseJson(R"({"inner":{"$type":"Something"}})")),
                 engine::JsonError);
}

TEST(SnakeCaseNamingTest, ResolvesFieldNamesToKeys) {
    // In a run of capitals the last one starts a new word if a small letter follows, so URLValue
    // gives url_value while ID stays one word. A digit does not start a word, but a capital after
    // it does: _level2Score gives level2_score. Leading underscores are dropped, which leaves
    // nothing of "__".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"_installDate", "install_date"},
        {"_appStartCount", "app_start_count"},
        {"_isEnabled", "is_enabled"},
        {"_gdprConsentStatus", "gdpr_consent_status"},
        {"__doubleLeading", "double_leading"},
        {"URLValue", "url_value"},
        {"ID", "id"},
        {"_level2Score", "level2_score"},
        {"Value1A", "value1_a"},
        {"my name", "my_name"},
        {"a_B", "a_b"},
        {"snake_case_already", "snake_case_already"},
        {"__", ""},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(bfn::NoLeadingUnderscoreSnakeCaseNamingStrategy::ResolvePropertyName(name), key) << name;
    }
}

// Has no field table, so it can't be read by itself; the converters used in Drawing name the
// concrete type to build.
struct IShape {
    virtual ~IShape() = default;
};

struct Square : IShape {
    int _side = 1;
    static const engine::JsonFieldTable<Square>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Square>(BFN_JSON_FIELD(Square, _side));
        return table;
    }
};

struct Drawing {
    std::shared_ptr<IShape> _frame;
    // Starts with one element, so the test can tell a list emptied by null from a list that was
    // not touched.
    std::vector<std::shared_ptr<IShape>> _shapes = {std::make_shared<Square>()};
    static const engine::JsonFieldTable<Drawing>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Drawing>(
            BFN_JSON_FIELD_WITH(Drawing, _frame, bfn::ConcreteTypeConverter<Square>),
            BFN_JSON_FIELD_WITH(Drawing, _shapes, bfn::ConcreteTypeListConverter<IShape, Square>));
        return table;
    }
};

// Null means different things to the two converters: the single field gets a new Square with side
// 1, and the list becomes empty, losing its initial element.
TEST(ConcreteTypeConverterTest, NullReadsAsNewDefaultObjectAndEmptyList) {
    const auto drawing = bfn::JsonSerializer().FromText<Drawing>(R"({"frame":null,"shapes":null})");
    ASSERT_NE(drawing, nullptr);
    ASSERT_NE(drawing->_frame, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Square>(drawing->_frame)->_side, 1);
    EXPECT_TRUE(drawing->_shapes.empty());
}

// Inside a list, null stays a null element, unlike null for the single field. Its position is
// kept, so writing the drawing gives the same text again.
TEST(ConcreteTypeConverterTest, ReadsConcreteElementsInOrderAndWritesThemBack) {
    bfn::JsonSerializer serializer;
    const std::string text = R"({"frame":{"side":4},"shapes":[{"side":2},null,{"side":3}]})";
    const auto drawing = serializer.FromText<Drawing>(text);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Square>(drawing->_frame)->_side, 4);
    ASSERT_EQ(drawing->_shapes.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<Square>(drawing->_shapes[0])->_side, 2);
    EXPECT_EQ(drawing->_shapes[1], nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Square>(drawing->_shapes[2])->_side, 3);
    EXPECT_EQ(serializer.ToText(*drawing, false), text);
}

// A single object is not accepted as a list of one element.
TEST(ConcreteTypeConverterTest, ListThatIsNotAnArrayIsRejected) {
    EXPECT_THROW(bfn::JsonSerializer().FromText<Drawing>(R"({"shapes":{"side":2}})"), engine::JsonError);
}

}  // namespace
