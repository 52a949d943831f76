#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "tests/support/engine_test.h"

namespace {

class I2LocServiceTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(lexiburst::test::TestEnvironment::SourceDir() / "tests/sdk/engagement/flow/fixture");
    }
    bfn::I2LocService service;
};

TEST_F(I2LocServiceTest, ACodeFindsItsLanguageElseItsBaseLanguageElseTheCurrentOne) {
    struct Case {
        std::optional<std::string> code;
        const char* text;
    };
    const std::vector<Case> cases{
        {"pt", "Olá"},       // exact
        {"pt-BR", "Olá"},    // cut at the first "-"
        {"es-MX", "Hola"},   // a language with a region
        {"es", "Hello"},     // the base of a regional language is no language: the current one
        {"de", "Hallo"},     // disabled languages still translate
        {"fr-FR", "Hello"},  // no language in either form: the current one
        {"", "Hello"},
        {std::nullopt, "Hello"},
    };
    for (const auto& c : cases) EXPECT_EQ(service.GetTranslation("hello", c.code), c.text) << c.code.value_or("none");
    EXPECT_EQ(service.GetTranslation("missing", "pt"), "");
}

TEST_F(I2LocServiceTest, TheCurrentLanguageChangesOnlyToAListedOne) {
    EXPECT_EQ(service.CurrentLanguageCode(), "en");
    EXPECT_EQ(service.SupportedLanguageCodes(), (std::vector<std::string>{"en", "pt", "es-MX"}));
    service.SetCurrentLanguageCode("pt");
    EXPECT_EQ(service.CurrentLanguageCode(), "pt");
    EXPECT_EQ(service.GetTranslation("hello"), "Olá");
    service.SetCurrentLanguageCode("xx");
    EXPECT_EQ(service.CurrentLanguageCode(), "pt");
}

}  // namespace
