/*
 * Checks the piggy bank popup parts by filling them with small hand-made bank values and reading
 * back visibility, labels, progress and button state. Most tests populate a part directly; the
 * amounts test goes through the container, which passes one layout value on to its listed parts.
 * The last two tests cover interaction: a press or a purchase goes through the layout
 * interactivity, and the triggers it sends are read from the journal.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sdk/liveops/creatives/creative_model.h"
#include "sdk/liveops/popup/offer_interactivity.h"
#include "sdk/liveops/popup/piggy_bank_elements.h"
#include "tests/sdk/liveops/creatives/creatives_test_fixture.h"
#include "tests/sdk/liveops/popup/offer_elements_test_kit.h"

namespace {

using namespace bfn::liveops;
using engine::Json;
using engine::LogLevel;
using liveops_test::AddLabelled;
using liveops_test::Shown;

// The order is accumulated, maximum, minimum: Bank(60, 100, 50) holds 60 of 100 and can be broken
// from 50 on. By default no opt-in is required.
OptInPiggyBankContainerLayoutValue Bank(std::uint32_t accumulated, std::uint32_t maximum, std::uint32_t minimum, bool required = false,
                                        bool optedIn = false) {
    auto amounts = std::make_shared<PiggyBankContainerLayoutValue>();
    amounts->AccumulatedAmount = accumulated;
    amounts->MaxAmount = maximum;
    amounts->MinAmount = minimum;
    return OptInPiggyBankContainerLayoutValue({required, optedIn}, amounts);
}

class PiggyBankElementsTest : public liveops_test::CreativesTest {
protected:
    // Puts the component on a new scene object of its own, so parts made in a loop share no state
    // even under the same name.
    template <typename T>
    T* Part(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
    // Populates the part without a container, using the fixture's delegate and logger.
    template <typename T>
    void Fill(T& part, const OptInPiggyBankContainerLayoutValue& value) {
        part.Populate(value, processDelegate, loggerFactory);
    }
};

TEST_F(PiggyBankElementsTest, TheOptInAndBreakButtonsFollowTheOptInState) {
    // The opt-in button shows only while opting in is required and not yet done; the break button
    // shows in exactly the other cases. The amount of 60 lies above the minimum of 50 throughout,
    // so only the opt-in state varies.
    const struct {
        const char* name;
        bool required, optedIn;
        bool optInShown, breakShown;
    } cases[] = {
        {"must opt in", true, false, true, false},
        {"opted in", true, true, false, true},
        {"not required", false, false, false, true},
        {"not required, opted in", false, true, false, true},
    };
    for (const auto& c : cases) {
        auto* optIn = Part<OptInButtonPiggyComponent>("opt-in");
        auto* breakButton = Part<ButtonPiggyBankComponent>("break");
        const auto value = Bank(60, 100, 50, c.required, c.optedIn);
        Fill(*optIn, value);
        Fill(*breakButton, value);
        EXPECT_EQ(Shown(*optIn), c.optInShown) << c.name;
        EXPECT_EQ(Shown(*breakButton), c.breakShown) << c.name;
    }
}

TEST_F(PiggyBankElementsTest, TheBreakButtonWorksFromTheBreakAmountOn) {
    // One below, at and above the minimum of 50: the limit itself counts as enough. The maximum of
    // 100 is not reached, so a bank need not be full to be broken.
    for (const auto& [accumulated, usable] : {std::pair{49u, false}, std::pair{50u, true}, std::pair{51u, true}}) {
        engine::SceneObject* object = engine::SceneObject::Create("break");
        auto* selectable = object->AddComponent<engine::Selectable>();
        auto* part = object->AddComponent<ButtonPiggyBankComponent>();
        // Must be set before Fill, because populating the part is what switches the selectable.
        part->selectable = engine::Ref<engine::Selectable>(selectable);
        Fill(*part, Bank(accumulated, 100, 50));
        EXPECT_EQ(selectable->interactable, usable) << accumulated;
    }
}

TEST_F(PiggyBankElementsTest, AmountsShowAsDigitsAndProgressMapsIntoItsRange) {
    const auto value = Bank(40, 100, 50);
    // Takes the common base type, so one lambda can wire the label of all three amount parts.
    const auto label = [](AmountPiggyComponent& part, engine::Text* text) { part.text = engine::Ref<engine::Text>(text); };
    engine::SceneObject* root = engine::SceneObject::Create("bank");
    auto* accumulated = AddLabelled<AccumulatedAmountPiggyComponent>(*root, "saved", label);
    auto* maximum = AddLabelled<MaxAmountPiggyComponent>(*root, "max", label);
    auto* minimum = AddLabelled<MinBreakAmountPiggyComponent>(*root, "min", label);
    auto* imageProgress = Part<ImageProgressPiggyComponent>("image");
    auto* image = imageProgress->sceneObject()->AddComponent<engine::Image>();
    imageProgress->image = engine::Ref<engine::Image>(image);
    // The fill runs from 0.2 for an empty bank to 0.8 for a full one. The slider part below keeps
    // its default range.
    imageProgress->interpolation = {0.2f, 0.8f};
    auto* sliderProgress = Part<SliderProgressPiggyComponent>("slider");
    auto* slider = sliderProgress->sceneObject()->AddComponent<engine::Slider>();
    sliderProgress->slider = engine::Ref<engine::Slider>(slider);
    auto* container = root->AddComponent<PiggyBankContainerComponent>();
    container->internalName = "bank";
    // The image and slider parts sit on objects of their own, not below root, so the container
    // reaches them through this list and not through the scene hierarchy.
    for (BasePiggyBankContainerComponent* part : std::vector<BasePiggyBankContainerComponent*>{accumulated, maximum, minimum, imageProgress, sliderProgress})
        container->piggyBankContainerComponent.emplace_back(part);
    container->Populate(std::make_shared<ElementLayout<OptInPiggyBankContainerLayoutValue>>(
                            "piggy_bank_container", "bank", std::make_shared<OptInPiggyBankContainerLayoutValue>(value)),
                        nullptr, processDelegate, nullptr, loggerFactory);

    EXPECT_EQ(accumulated->Text()->text, "40");
    EXPECT_EQ(maximum->Text()->text, "100");
    EXPECT_EQ(minimum->Text()->text, "50");
    // 40 of 100 is 0.4; mapped into 0.2 to 0.8 that gives 0.2 + 0.6 * 0.4 = 0.44. The slider shows
    // the plain 0.4.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f + 0.6f * 0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);

    // Above the maximum the "to" end; with no maximum, empty or full, never a division by zero.
    const struct {
        std::uint32_t accumulated, maximum;
        float progress;
        std::int32_t percent;
    } ends[] = {{150, 100, 0.8f, 150}, {0, 0, 0.2f, 0}, {7, 0, 0.8f, 100}};
    // The fill is clamped but the percentage is not: 150 of 100 stops at 0.8 yet reports 150. With
    // a maximum of zero, 0 saved counts as 0 percent and fills to 0.2, while 7 saved counts as 100
    // percent and fills to 0.8.
    for (const auto& e : ends) {
        Fill(*imageProgress, Bank(e.accumulated, e.maximum, 0));
        EXPECT_FLOAT_EQ(imageProgress->ProgressValue(), e.progress) << e.accumulated << "/" << e.maximum;
        EXPECT_EQ(ProgressionPiggyComponent::Percentage(*Bank(e.accumulated, e.maximum, 0).PiggyBankContainerLayoutValue()), e.percent);
    }
}

TEST_F(PiggyBankElementsTest, ProgressionPartsShowOnePicturePerStage) {
    const struct {
        // The lower end belongs to the range and the upper end does not, so 50 percent falls into
        // 50-100 and not into 0-50, and neighbouring stages never show together. When the upper
        // end is not above the lower one it is ignored: 100-100 still shows at 100, and 60-20
        // shows from 60 on.
        float from, to;
        std::vector<bool> shownAt;  // at 0, 49, 50 and 100 percent
    } ranges[] = {
        {0, 50, {true, true, false, false}},
        {50, 100, {false, false, true, false}},
        {100, 100, {false, false, false, true}},  // no upper bound
        {49.5f, 80, {false, false, true, false}},  // 49.5 rounds to the even 50
        {60, 20, {false, false, false, true}},
    };
    // With a maximum of 100 the saved amount equals the percentage.
    const std::uint32_t saved[] = {0, 49, 50, 100};
    for (const auto& r : ranges)
        for (std::size_t i = 0; i < 4; ++i) {
            auto* part = Part<ProgressionPiggyComponent>("stage");
            part->percentRange = {r.from, r.to};
            Fill(*part, Bank(saved[i], 100, 0));
            EXPECT_EQ(Shown(*part), r.shownAt[i]) << r.from << "-" << r.to << " at " << saved[i];
        }
}

TEST_F(PiggyBankElementsTest, OptingInTellsTheServerOncePerElementAndBreakingWhenBought) {
    const auto model = CreativeModel::Read(Json{{"id", 77}});
    const auto interactivity = PiggyBankLayoutInteractivityFabric(triggers, loggerFactory).CreateLayoutInteractivity(model);
    using Type = ElementTypeManifest;
    // Six interactions lead to three triggers. The second "bank" is dropped as a repeat, but
    // "other" is a different element and reports its own opt-in. The close and offer elements send
    // nothing here, and the offer container of the bank sends the break success.
    interactivity->Interact("bank", Type::PiggyBankContainer);
    interactivity->Interact("bank", Type::PiggyBankContainer);
    interactivity->Interact("other", Type::PiggyBankContainer);
    interactivity->Interact("close", Type::CreativeClose);
    interactivity->Interact("offer", Type::OfferContainer);
    interactivity->Interact("break", Type::PiggyOfferContainer);

    ASSERT_EQ(journal->triggers.size(), 3u);
    const char* keys[] = {"piggy_opt_in", "piggy_opt_in", "piggy_break_success"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(journal->triggers[i]["key"], keys[i]);
        // The arguments hold the creative's id alone; the element's name appears in the log but is
        // not sent.
        EXPECT_EQ(journal->triggers[i]["arguments"], (Json{{"id", 77}}));
    }
    const std::string tag = "[BFNLiveOps][PiggyBank][LayoutInteractivity] ";
    EXPECT_TRUE(log().Contains(LogLevel::Info, tag + "Piggy Bank (bank) opt_in interacted."));
    EXPECT_TRUE(log().Contains(LogLevel::Info, tag + "Ignore Piggy Bank (bank) opt_in twice interacted."));
    EXPECT_TRUE(log().Contains(LogLevel::Info, tag + "Piggy bank break break success interacted."));
}

TEST_F(PiggyBankElementsTest, TheBreakOfferIsBoughtOncePerPressAndShowsTheOffersOwnPrice) {
    auto shop = std::make_shared<liveops_test::ShopDelegate>();
    // Only "full" is made known to the shop. If the price label picked the sale's product "cut",
    // the text $3.99 could not come from this entry. Decimal(399, 2) is 3.99.
    shop->Know("full", "$3.99", engine::Decimal(399, 2), "USD");
    engine::SceneObject* root = engine::SceneObject::Create("break-offer");
    auto* offer = root->AddComponent<PiggyOfferContainerComponent>();
    offer->internalName = "break";
    auto* price = AddLabelled<PricePiggyComponent>(*root, "price", [](PricePiggyComponent& p, engine::Text* t) { p.text = engine::Ref<engine::Text>(t); });
    auto* reward = AddLabelled<CurrentRewardPiggyComponent>(*root, "reward", [](CurrentRewardPiggyComponent& p, engine::Text* t) {
        p.text = engine::Ref<engine::Text>(t);
    });
    offer->piggyOfferContainerComponents = {engine::Ref<BasePiggyOfferContainerComponent>(price), engine::Ref<BasePiggyOfferContainerComponent>(reward)};
    // The offer carries a price cut to 1.99, yet both labels are expected to show the 3.99 of its
    // own price.
    const auto value = liveops_test::ReadOffer<PiggyOfferContainerLayoutValue>(
        Json{{"price_type", "store_product"},
             {"price", {{"store_product_id", "full"}, {"value", 3.99}}},
             {"sale", {{"sale_type", "price_cut"}, {"price", {{"store_product_id", "cut"}, {"value", 1.99}}}}}});
    const auto model = CreativeModel::Read(Json{{"id", 5}});
    offer->Populate(std::make_shared<ElementLayout<PiggyOfferContainerLayoutValue>>("piggy_offer_container", "break", value),
                    PiggyBankLayoutInteractivityFabric(triggers, loggerFactory).CreateLayoutInteractivity(model), shop, nullptr,
                    loggerFactory);
    // The price label uses the shop's formatted text, with its currency sign; the reward label
    // shows the bare number.
    EXPECT_EQ(price->text.Get()->text, "$3.99");
    EXPECT_EQ(reward->text.Get()->text, "3.99");

    // The second press comes while the first purchase still waits for its answer, and must not
    // start another.
    offer->OnBuyOfferUI();
    offer->OnBuyOfferUI();
    ASSERT_EQ(shop->purchases.size(), 1u);
    // The success trigger is looked for only after the shop has answered and a frame has run.
    shop->Answer(true);
    StepFrame();
    ASSERT_EQ(journal->triggers.size(), 1u);
    EXPECT_EQ(journal->triggers[0]["key"], "piggy_break_success");
}

}  // namespace
