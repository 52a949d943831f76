/*
 * Checks how dates are stored in JSON in two forms: as separate number fields and as one text. The
 * field form treats a zero year, month or day as no date and gives the minimum date, but throws on
 * parts that are set and impossible. The text form does not throw on text it cannot read; it falls
 * back to the minimum date.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/records/serializable_date_time.h"
#include "foundation/records/serializable_date_time_data_model.h"
#include "tests/foundation/json_test_helpers.h"

namespace lexiburst {
namespace {

const engine::DateTime kMin = engine::DateTime::MinValue();

TEST(SerializableDateTimeDataModelTest, KeepsWholeSecondsAndTheKind) {
    // The 750 milliseconds have no place in the model, so the time that comes back ends at second
    // 58.
    const engine::DateTime time = engine::DateTime(2024, 2, 29, 23, 59, 58, 750, engine::DateTimeKind::Utc);
    const SerializableDateTimeDataModel model(time);
    EXPECT_EQ(model.year, 2024);
    EXPECT_EQ(model.kind, 1);
    const engine::DateTime back = model.DateTime();
    // This expected value is built without a kind, so the kind is checked apart from the date and
    // time.
    EXPECT_EQ(back, engine::DateTime(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(back.Kind(), engine::DateTimeKind::Utc);

    const auto loaded = test::ReadJson<SerializableDateTimeDataModel>(test::WriteJson(model));
    EXPECT_EQ(loaded.DateTime(), back);
}

TEST(SerializableDateTimeDataModelTest, AMissingDatePartReadsAsTheMinimumDate) {
    for (int zeroed = 0; zeroed < 3; ++zeroed) {
        // The time of day is dropped as well: 07:08:09 does not survive a zeroed year, month or
        // day.
        SerializableDateTimeDataModel model(engine::DateTime(2023, 5, 6, 7, 8, 9));
        (zeroed == 0 ? model.year : zeroed == 1 ? model.month : model.day) = 0;
        EXPECT_EQ(model.DateTime(), kMin);
    }
    EXPECT_EQ(SerializableDateTimeDataModel{}.DateTime(), kMin);
}

TEST(SerializableDateTimeDataModelTest, PartsThatNameNoDateAreRefused) {
    SerializableDateTimeDataModel model(engine::DateTime(2023, 5, 6));
    model.month = 13;
    EXPECT_THROW(model.DateTime(), std::out_of_range);
    // The month is made valid again so that the kind alone causes the next error.
    model.month = 5;
    model.kind = 9;
    EXPECT_THROW(model.DateTime(), std::invalid_argument);
}

TEST(SerializableDateTimeTest, TextRoundTripAndUnreadableText) {
    const SerializableDateTime value = engine::DateTime(2025, 12, 31, 8, 5, 3);
    const std::string text = test::WriteJson(value);
    EXPECT_EQ(text, R"({"_dateTime":"12/31/2025 08:05:03"})");
    const engine::DateTime back = test::ReadJson<SerializableDateTime>(text);
    EXPECT_EQ(back, engine::DateTime(2025, 12, 31, 8, 5, 3));

    for (const char* bad : {R"({"_dateTime": "not a date"})", R"({"_dateTime": "02/30/2025 00:00:00"})",
                            R"({"_dateTime": ""})", R"({})"}) {
        EXPECT_EQ(test::ReadJson<SerializableDateTime>(bad).dateTime, kMin) << bad;
    }
}

}  // namespace
}  // namespace lexiburst
