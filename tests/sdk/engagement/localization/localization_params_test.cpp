/*
 * Checks the component that writes a translated term into a text element. The term goes in through
 * SetTerm, the values through a separate parameter component, and the tests read the outcome from
 * the text element. Both setting the term and changing a value lead to a new text, the latter just
 * while the object is active.
 */
#include "sdk/engagement/localization/package/localization_params.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

// The packaged English terms: "shop/purchase_limit" is "{[VALUE]} left".
class LocalizedTextTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneObject* object = engine::CreateUIObject("Label");
        text = object->AddComponent<engine::Text>();
        params = object->AddComponent<bfn::LocalizationParams>();
        localized = object->AddComponent<bfn::LocalizedText>();
        // The target and the source of values are plain pointers wired by hand; the first test
        // swaps the source for each case.
        localized->target = text;
        localized->params = params;
    }

    engine::Text* text = nullptr;
    bfn::LocalizationParams* params = nullptr;
    bfn::LocalizedText* localized = nullptr;
};

TEST_F(LocalizedTextTest, WritesTheTranslationWithItsParameters) {
    struct Case {
        std::string term;
        std::vector<std::pair<std::string, std::string>> values;
        bool withHolder;
        std::string expected;
    };
    // A placeholder stays visible when its value or the whole holder is missing. An unknown term
    // is written as its own key, but an empty term gives an empty text.
    const std::vector<Case> cases{
        {"shop/purchase_limit", {{"VALUE", "3"}}, true, "3 left"},
        {"shop/purchase_limit", {}, true, "{[VALUE]} left"},
        {"shop/purchase_limit", {{"VALUE", "3"}}, false, "{[VALUE]} left"},
        {"shop/purchase_limit", {{"VALUE", "shop/price_free"}}, true, "shop/price_free left"},  // a value is never a term
        {"shop/purchase_limit", {{"OTHER", "9"}, {"VALUE", "{[OTHER]}"}}, true, "{[OTHER]} left"},  // nor searched again
        {"no/such/term", {{"VALUE", "3"}}, true, "no/such/term"},
        {"", {}, true, ""},
    };
    for (const auto& c : cases) {
        // A fresh holder for each case: with a shared one, the "3" of the first row would still
        // fill the placeholder of the second.
        auto* holder = engine::SceneObject::Create("Params")->AddComponent<bfn::LocalizationParams>();
        for (const auto& [name, value] : c.values) holder->SetParameterValue(name, value);
        // Set before SetTerm, so that the text is written with this case's holder.
        localized->params = c.withHolder ? holder : nullptr;
        localized->SetTerm(c.term);
        EXPECT_EQ(text->text, c.expected) << c.term;
    }
}

TEST_F(LocalizedTextTest, AChangedValueWritesAgainWhileEnabled) {
    localized->SetTerm("shop/purchase_limit");
    params->SetParameterValue("VALUE", "3");
    EXPECT_EQ(text->text, "3 left");
    params->SetParameterValue("VALUE", "2");
    EXPECT_EQ(text->text, "2 left");

    // While the object is inactive the new value is stored but not written, so "2 left" stays.
    // Activating it writes the current value without another SetTerm.
    localized->sceneObject()->SetActive(false);
    params->SetParameterValue("VALUE", "1");
    EXPECT_EQ(text->text, "2 left");
    localized->sceneObject()->SetActive(true);
    EXPECT_EQ(text->text, "1 left");
    EXPECT_EQ(params->GetParameterValue("VALUE"), "1");
    // A name that was never set reads as an empty string, so HasParameter is the call that shows
    // it is absent.
    EXPECT_EQ(params->GetParameterValue("NONE"), "");
    EXPECT_FALSE(params->HasParameter("NONE"));
}

}  // namespace
