/*
 * Checks that SkinResourceLocator replaces the {SkinId} placeholder in a string key with the
 * active skin's id and finds the template registered under the rewritten key. A provider with a
 * fixed config chooses the skin, and prefabs registered in SetUp are the templates that can be
 * found. Some tests ask the locator directly; others add it to Addressables and go through the
 * lookup or instantiation there.
 */
#include "sdk/engagement/flow/reskin/skin_resource_locator.h"

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/addressables.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace bfn::flow {
namespace {

using engine::ResourceLocation;

class FixedConfigProvider final : public IReskinnerConfigProvider {
public:
    explicit FixedConfigProvider(std::shared_ptr<bfn::flow::ReskinnerConfig> config) : _config(std::move(config)) {}
    std::shared_ptr<bfn::flow::ReskinnerConfig> ReskinnerConfig() const override { return _config; }

private:
    std::shared_ptr<bfn::flow::ReskinnerConfig> _config;
};

std::shared_ptr<ReskinnerConfig> Skin(std::string id) {
    auto config = std::make_shared<ReskinnerConfig>();
    config->SetActiveSkinId(std::move(id));
    return config;
}

class SkinResourceLocatorTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // "UI//Button" is what "UI/{SkinId}/Button" would turn into with an empty id. It is
        // registered so that a locator that rewrites without an active skin finds a template and
        // fails the test.
        for (const char* path : {"UI/Button", "UI/Winter/Button", "Winter/UI/Winter_Button", "UI//Button"})
            engine::PrefabRegistry::Register(path, {path, nullptr});
    }

    // Where the locator sends the key: the location's template, or "nothing".
    static std::string Resolve(const SkinResourceLocator& locator, const std::any& key) {
        // The list starts with a leftover entry, so a lookup that finds nothing must also empty
        // it; the result has to be true exactly when locations remain.
        std::vector<ResourceLocation> locations{{"stale", "stale"}};
        const bool found = locator.Locate(key, std::type_index(typeid(engine::SceneObject)), locations);
        EXPECT_EQ(found, !locations.empty());
        return found ? locations.front().internalId : "nothing";
    }
};

TEST_F(SkinResourceLocatorTest, WithoutAnActiveSkinEveryKeyIsLeftToTheOtherLocators) {
    // A missing config and a config with an empty id both mean that no skin is active.
    const SkinResourceLocator noConfig{FixedConfigProvider(nullptr)};
    const SkinResourceLocator emptyId{FixedConfigProvider(Skin(""))};
    for (const SkinResourceLocator* locator : {&noConfig, &emptyId}) {
        EXPECT_EQ(locator->ActiveSkinId(), "");
        EXPECT_EQ(Resolve(*locator, std::string("UI/{SkinId}/Button")), "nothing");
        EXPECT_EQ(Resolve(*locator, std::string("UI/Button")), "nothing");
    }
}

TEST_F(SkinResourceLocatorTest, APlaceholderIsReplacedByTheActiveSkinIdWhereverItStands) {
    const SkinResourceLocator locator{FixedConfigProvider(Skin("Winter"))};
    struct Case {
        std::string key;
        std::string expected;
    };
    // "UI/Button" is registered but has no placeholder, so this locator declines it.
    // "UI/{SkinId}/Missing" is rewritten to "UI/Winter/Missing", which no template answers, and
    // the placeholder is matched by exact case.
    const std::vector<Case> cases{
        {"UI/{SkinId}/Button", "UI/Winter/Button"},
        {"{SkinId}/UI/{SkinId}_Button", "Winter/UI/Winter_Button"},
        {"UI/Button", "nothing"},
        {"UI/{SkinId}/Missing", "nothing"},
        {"UI/{skinid}/Button", "nothing"},
    };
    for (const Case& c : cases) EXPECT_EQ(Resolve(locator, c.key), c.expected) << c.key;
}

TEST_F(SkinResourceLocatorTest, AKeyThatIsNoStringIsNeverRewritten) {
    const SkinResourceLocator locator{FixedConfigProvider(Skin("Winter"))};
    EXPECT_EQ(Resolve(locator, std::any(42)), "nothing");
    // The std::any holds a const char* here, not a std::string, so the key is declined although
    // its text would resolve to "UI/Winter/Button".
    EXPECT_EQ(Resolve(locator, std::any(static_cast<const char*>("UI/{SkinId}/Button"))), "nothing");
}

// Added to addressable loading itself, a locator whose skin id holds the
// placeholder would be asked its own rewritten key again and again.
TEST_F(SkinResourceLocatorTest, ASkinIdHoldingThePlaceholderFindsNothingWithoutAskingItself) {
    // Rewriting "x{SkinId}" gives "xa{SkinId}", which holds the placeholder again; another round
    // would give "xaa{SkinId}", and so on without end.
    engine::Addressables::AddResourceLocator(std::make_shared<SkinResourceLocator>(FixedConfigProvider(Skin("a{SkinId}"))));
    std::vector<ResourceLocation> locations;
    EXPECT_FALSE(engine::Addressables::Locate(std::string("x{SkinId}"), std::type_index(typeid(engine::SceneObject)),
                                              locations));
    EXPECT_TRUE(locations.empty());
}

TEST_F(SkinResourceLocatorTest, AddressableLoadingMakesTheSkinnedTemplate) {
    engine::Addressables::AddResourceLocator(std::make_shared<SkinResourceLocator>(FixedConfigProvider(Skin("Winter"))));
    const engine::Task<engine::Ref<engine::SceneObject>> made = engine::Addressables::InstantiateAsync("UI/{SkinId}/Button");
    StepFrame();
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    // SetUp registers each template under its own path as its name, so the name shows which key
    // was resolved.
    EXPECT_EQ(made.GetResult()->name(), "UI/Winter/Button");
}

TEST_F(SkinResourceLocatorTest, TheLocatorAnnouncesNothingAndIsNamedAfterItsType) {
    const SkinResourceLocator locator{FixedConfigProvider(Skin("Winter"))};
    EXPECT_EQ(locator.LocatorId(), "bfn::flow::SkinResourceLocator");
    EXPECT_TRUE(locator.Keys().empty());
    EXPECT_TRUE(locator.AllLocations().empty());
}

TEST_F(SkinResourceLocatorTest, TheInitializerAddsOneLocatorHoweverOftenItRuns) {
    // The list may already hold other locators, so the test compares with the count before: two
    // calls must add exactly one.
    const std::size_t before = engine::Addressables::ResourceLocators().size();
    SkinResourceLocatorInitializer::AddSkinResourceLocator();
    SkinResourceLocatorInitializer::AddSkinResourceLocator();
    const auto locators = engine::Addressables::ResourceLocators();
    ASSERT_EQ(locators.size(), before + 1);
    EXPECT_EQ(locators.back()->LocatorId(), "bfn::flow::SkinResourceLocator");
    // No skin is packaged: the packaged build rewrites nothing.
    EXPECT_EQ(dynamic_cast<const SkinResourceLocator&>(*locators.back()).ActiveSkinId(), "");
}

}  // namespace
}  // namespace bfn::flow
