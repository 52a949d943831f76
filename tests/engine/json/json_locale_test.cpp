/*
 * Checks that JSON numbers keep a decimal point while the process runs under a locale whose
 * decimal mark is a comma. A scoped guard switches the locales, one record is written and another
 * read under them, and the guard puts the former locales back when the test ends.
 */
#include <clocale>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"

namespace {

struct Measure {
    double value = 0;
    float scale = 0;
    static const engine::JsonFieldTable<Measure>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Measure>(engine::JsonField("value", &Measure::value),
                                                                  engine::JsonField("scale", &Measure::scale));
        return table;
    }
};

// Puts a comma-decimal locale in force for the C++ library and, where the
// machine has it, for the C library as well.
class CommaDecimalLocale {
public:
    CommaDecimalLocale()
        : _previous(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))),
          _previousC(std::setlocale(LC_ALL, nullptr)) {
        // A null result leaves the C locale unchanged; the test then runs with the C++ facet
        // alone.
        _cLocaleSet = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaDecimalLocale() {
        std::setlocale(LC_ALL, _previousC.c_str());
        std::locale::global(_previous);
    }
    bool CLocaleSet() const { return _cLocaleSet; }

private:
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::locale _previous;
    std::string _previousC;
    bool _cLocaleSet = false;
};

TEST(JsonLocaleTest, OnePointFiveIsWrittenAndReadWithAPointUnderACommaLocale) {
    CommaDecimalLocale locale;
    if (locale.CLocaleSet()) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
    const Measure measure{1.5, 1.5f};
    const std::string text = engine::ToJsonText(measure);
    EXPECT_EQ(text, "{\"value\":1.5,\"scale\":1.5}");
    const auto back = engine::FromJsonText<Measure>(R"({"value": 1.5, "scale": 2.25e1})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value, 1.5);
    EXPECT_EQ(back->scale, 22.5f);
}

}  // namespace
