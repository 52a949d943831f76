/*
 * Exercises the chain that finds the shop catalogue: the cache, then an override, then the server,
 * which a counting fake replaces. The first usable answer wins and is kept in the cache, so the
 * number of server asks shows where an answer came from. Overrides are written as JSON files and
 * registered in a shared repository. Fetch tasks are completed by stepping the test engine, and
 * the last test checks the JSON form of the response.
 */
#include <filesystem>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"
#include "leaderboards_shop/shop/catalog/shop_catalog_cache.h"
#include "leaderboards_shop/shop/catalog/shop_catalog_providers.h"
#include "leaderboards_shop/shop/catalog/shop_configuration_response.h"
#include "sdk/core/data_overrides/data_source_overrides_repository.h"
#include "sdk/core/serialization/json_serializer.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::CachedShopCatalogProvider;
using lexiburst::CompositeShopCatalogProvider;
using lexiburst::IShopCatalogProvider;
using lexiburst::OverridedShopCatalogProvider;
using lexiburst::ShopCatalogCache;
using lexiburst::ShopCatalogFetchException;
using lexiburst::ShopConfigurationResponse;
using Response = std::shared_ptr<ShopConfigurationResponse>;

// A shopId of 0 leaves Shop null, which gives an answer that can be successful and still hold no
// shop.
Response MakeResponse(bool requestWasSuccessful, int shopId) {
    auto response = std::make_shared<ShopConfigurationResponse>();
    response->ShopResult.RequestWasSuccessful = requestWasSuccessful;
    if (shopId != 0) {
        response->ShopResult.Shop = std::make_shared<bfn::liveops::Shop>();
        response->ShopResult.Shop->Id = shopId;
    }
    return response;
}

// Stands for the live-ops server: answers what it is given and counts asks.
class FakeShopCatalogProvider final : public IShopCatalogProvider {
public:
    engine::Task<Response> FetchCatalog() override {
        // Counted before the outcome is chosen, so failed asks count too. A set failure takes
        // precedence over the answer, and either way the task is returned already finished.
        ++asked;
        if (failure) return engine::Task<Response>::FromException(std::make_exception_ptr(std::runtime_error(*failure)));
        return engine::Task<Response>::FromResult(answer);
    }
    Response answer;
    std::optional<std::string> failure;
    int asked = 0;
};

class ShopCatalogChainTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The override table comes from a resource folder of the test's own,
        // holding no table: overrides are added in memory.
        resources = dataDir() / "resources";
        std::filesystem::create_directories(resources);
        engine::Resources::SetRoot(resources);
        ShopConfigurationResponse::RegisterOverridable();
    }

    // The chain the host wires: cache, override table, server.
    std::shared_ptr<CompositeShopCatalogProvider> Chain() {
        // The same cache object is passed twice: to the first provider, which answers from it, and
        // to the chain, so a kept answer is found by the next fetch.
        return std::make_shared<CompositeShopCatalogProvider>(
            std::vector<std::shared_ptr<IShopCatalogProvider>>{std::make_shared<CachedShopCatalogProvider>(cache),
                                                               std::make_shared<OverridedShopCatalogProvider>(), server},
            cache);
    }

    // An override of the catalogue answer, as a tester's build holds one.
    void SetOverride(bool requestWasSuccessful, int shopId) {
        // request_was_successful sits beside the shop, inside shop_result, so an override can
        // carry a shop and still be marked as failed.
        const std::string text = R"({"shop_result": {"shop": {"id": )" + std::to_string(shopId) +
                                 R"(, "sections": {}}, "request_was_successful": )" +
                                 (requestWasSuccessful ? "true" : "false") + "}}";
        // Written under the test's resource root before the override that refers to the same file
        // name is added.
        engine::Storage::WriteFileAtomic(resources / "ShopOverride.json", text);
        bfn::DataSourceOverridesRepository::Instance()->AddOverride(
            bfn::DataSourceTypeName<ShopConfigurationResponse>(),
            bfn::Override(true, "Assets/Overrides/ShopOverride.json", {}, bfn::OverrideType::JsonFile));
    }
    void RemoveOverride() {
        bfn::DataSourceOverridesRepository::Instance()->RemoveOverride(bfn::DataSourceTypeName<ShopConfigurationResponse>());
    }

    // Steps the engine until the task is done and returns its result. Use FetchFailure where the
    // fetch is expected to fail.
    template <typename T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // The message the catalogue fetch fails with; empty when it succeeds.
    std::string FetchFailure(const std::shared_ptr<IShopCatalogProvider>& chain) {
        auto task = lexiburst::FetchShopCatalog(chain);
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        if (!task.IsFaulted()) return {};
        try {
            // Rethrowing is how the message is read out of a stored exception. One not derived
            // from std::exception would pass through to the test.
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // Gives 0 both for an empty cache and for a cached answer without a shop, in line with
    // MakeResponse.
    int CachedShopId() const {
        const auto cached = cache->GetCachedCatalog();
        return cached && cached->ShopResult.Shop ? cached->ShopResult.Shop->Id : 0;
    }

    std::filesystem::path resources;
    // Held by the fixture as well as by the chain, so tests can inspect and change both after the
    // chain is built. GoogleTest makes a new fixture for each test, so no counts or cached answers
    // carry over.
    std::shared_ptr<ShopCatalogCache> cache = std::make_shared<ShopCatalogCache>();
    std::shared_ptr<FakeShopCatalogProvider> server = std::make_shared<FakeShopCatalogProvider>();
};

TEST_F(ShopCatalogChainTest, AGoodServerAnswerIsAskedForOnceThenServedFromMemory) {
    server->answer = MakeResponse(true, 12);
    const auto chain = Chain();

    const auto first = Await(lexiburst::FetchShopCatalog(chain));
    ASSERT_NE(first.Shop, nullptr);
    EXPECT_EQ(first.Shop->Id, 12);
    EXPECT_TRUE(first.RequestWasSuccessful);
    // The cache keeps the very object the server gave, not a copy. The second fetch therefore
    // hands out the same Shop pointer, with the server still at one ask.
    EXPECT_EQ(cache->GetCachedCatalog(), server->answer);

    const auto second = Await(lexiburst::FetchShopCatalog(chain));
    EXPECT_EQ(second.Shop, first.Shop);
    EXPECT_EQ(server->asked, 1);
}

TEST_F(ShopCatalogChainTest, AnUnsuccessfulServerAnswerIsNotKeptAndTheFetchFails) {
    // As when live-ops answers from its saved copy while its init runs.
    server->answer = MakeResponse(false, 12);
    const auto chain = Chain();

    EXPECT_EQ(FetchFailure(chain), "Failed to fetch the catalog from the server and no cached catalog was found.");
    EXPECT_EQ(cache->GetCachedCatalog(), nullptr);
    // Asked directly, the chain ends with a null answer rather than an error; FetchShopCatalog is
    // what turns that into a failure. Nothing was cached, so this second fetch asks the server
    // again.
    EXPECT_EQ(Await(chain->FetchCatalog()), nullptr);
    EXPECT_EQ(server->asked, 2);
}

// Override 40 is marked as failed, so the server's 12 is used and cached. After an invalidation
// override 41 wins without a server ask, and it outlives its own removal because the cache is
// asked first. Only the next invalidation brings back 12, with the second server ask.
TEST_F(ShopCatalogChainTest, AnOverrideCountsOnlyWhenItsRequestSucceededAndStaysCachedUntilInvalidated) {
    server->answer = MakeResponse(true, 12);
    const auto chain = Chain();

    SetOverride(false, 40);
    EXPECT_EQ(Await(lexiburst::FetchShopCatalog(chain)).Shop->Id, 12);
    EXPECT_EQ(server->asked, 1);

    // Without this the cached 12 would answer before the new override is looked at.
    cache->InvalidateCache();
    SetOverride(true, 41);
    EXPECT_EQ(Await(lexiburst::FetchShopCatalog(chain)).Shop->Id, 41);
    EXPECT_EQ(CachedShopId(), 41);
    EXPECT_EQ(server->asked, 1);

    RemoveOverride();
    EXPECT_EQ(Await(lexiburst::FetchShopCatalog(chain)).Shop->Id, 41);
    EXPECT_EQ(server->asked, 1);

    cache->InvalidateCache();
    EXPECT_EQ(Await(lexiburst::FetchShopCatalog(chain)).Shop->Id, 12);
    EXPECT_EQ(server->asked, 2);
}

// Being kept depends on the success flag, not on there being a shop. The shopless answer is
// cached, so both fetches fail while the server is asked once, and a better server answer is seen
// only after an invalidation.
TEST_F(ShopCatalogChainTest, AGoodAnswerWithoutAShopIsKeptAndEveryFetchFailsUntilInvalidated) {
    server->answer = MakeResponse(true, 0);
    const auto chain = Chain();

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(FetchFailure(chain), ShopCatalogFetchException::Message) << "fetch " << i;
    EXPECT_EQ(cache->GetCachedCatalog(), server->answer);
    EXPECT_EQ(server->asked, 1);

    cache->InvalidateCache();
    server->answer = MakeResponse(true, 13);
    EXPECT_EQ(FetchFailure(chain), "");
    EXPECT_EQ(server->asked, 2);
}

TEST_F(ShopCatalogChainTest, AThrowingProviderEndsTheFetchAndLeavesTheCacheAlone) {
    const auto failing = std::make_shared<FakeShopCatalogProvider>();
    failing->failure = "the shop module is gone";
    server->answer = MakeResponse(true, 12);
    // The failing provider sits between the empty cache and a server with a good answer, so going
    // on past the failure would show up as a server ask.
    CompositeShopCatalogProvider chain({std::make_shared<CachedShopCatalogProvider>(cache), failing, server}, cache);

    auto task = chain.FetchCatalog();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    // The provider's exception arrives through the returned task, keeping its type, instead of
    // being thrown from the FetchCatalog call.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Exception()), std::runtime_error);
    EXPECT_EQ(server->asked, 0);
    EXPECT_EQ(cache->GetCachedCatalog(), nullptr);
}

TEST_F(ShopCatalogChainTest, ServerProviderWithoutLiveOpsHasNoAnswer) {
    // With a null live-ops pointer the fetch still completes and yields null, which a chain treats
    // as having no answer.
    lexiburst::ServerShopCatalogProvider provider(nullptr);
    EXPECT_EQ(Await(provider.FetchCatalog()), nullptr);
}

TEST(ShopCatalogResponseJson, StoresTheResultUnderSnakeCaseNames) {
    const auto response = MakeResponse(true, 7);
    const std::string text = bfn::JsonSerializer().ToText(*response, false);
    // Only the start and the end of the text are pinned, so the shop's other fields may change.
    // The two closing braces below make request_was_successful the last field of shop_result.
    EXPECT_EQ(text.rfind(R"({"shop_result":{"shop":{"id":7,)", 0), 0u) << text;
    EXPECT_NE(text.find(R"("request_was_successful":true}})"), std::string::npos) << text;

    const auto back = bfn::JsonSerializer().FromText<ShopConfigurationResponse>(text);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->ShopResult.Shop, nullptr);
    EXPECT_EQ(back->ShopResult.Shop->Id, 7);
    EXPECT_TRUE(back->ShopResult.RequestWasSuccessful);

    // A null shop is accepted, and a success flag left out of the text reads as false. An array
    // where the result object belongs throws instead of giving an empty result.
    const auto noShop = bfn::JsonSerializer().FromText<ShopConfigurationResponse>(R"({"shop_result":{"shop":null}})");
    EXPECT_EQ(noShop->ShopResult.Shop, nullptr);
    EXPECT_FALSE(noShop->ShopResult.RequestWasSuccessful);
    EXPECT_THROW(bfn::JsonSerializer().FromText<ShopConfigurationResponse>(R"({"shop_result":[]})"), engine::JsonError);
}

}  // namespace
