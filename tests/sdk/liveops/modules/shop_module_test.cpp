/*
 * Checks the shop records as they are read from JSON, and the module that loads them. The record
 * tests feed text to the readers and look at what is derived from it, such as product ids, whole
 * amounts and sale types. The module tests set up what a load depends on, which is the init token,
 * the trigger token, the catalogue in use and the cache file, and then compare the result, the
 * file and the log. While init is busy a load answers from the cache file; otherwise it waits for
 * the trigger token to be free and asks the server.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/core/live_ops_user.h"
#include "sdk/liveops/modules/shop/shop_module.h"
#include "tests/sdk/liveops/modules/modules_test_fixture.h"

namespace {

using namespace bfn::liveops;
using engine::LogLevel;
using lexiburst::test::ScriptedResponse;

constexpr const char* CatalogPath = "/api/v3/catalog";

// An offer priced in real money, with a price cut to `cut` when given.
std::string StoreOffer(const std::string& product, const std::string& cut = "") {
    // The text stays open after the price so that a sale can be added inside the offer; the
    // closing braces on the return line end the offer and then the item.
    std::string offer = R"({"offer":{"price_type":"store_product","price":{"store_product_id":")" + product + R"(","value":4.99})";
    if (!cut.empty())
        offer += R"(,"sale":{"sale_type":"price_cut","discount":50,"price":{"store_product_id":")" + cut + R"(","value":2.49}})";
    return offer + "}}";
}

Shop ReadShop(const std::string& text) { return JSON::Deserialize<Shop>(text); }

TEST(ShopRecordsTest, StoreProductIdsListEachRealMoneyProductOnceInTheOrderMet) {
    struct Case {
        const char* name;
        std::string sections;
        std::vector<std::string> expected;
    };
    // In the shared id case the ids are met as coins, gems, coins, which leaves coins, gems. The
    // last case puts the ids x and y under price types that are not real money, so a reader that
    // ignored the price type would list them.
    const std::vector<Case> cases = {
        {"a price cut naming another product lists both, regular first", "{\"a\":{\"items\":[" + StoreOffer("gems_10", "gems_10_sale") + "]}}",
         {"gems_10", "gems_10_sale"}},
        {"a cut to the same product lists it once", "{\"a\":{\"items\":[" + StoreOffer("gems_10", "gems_10") + "]}}", {"gems_10"}},
        {"a shared id across sections is listed once",
         "{\"a\":{\"items\":[" + StoreOffer("coins") + "," + StoreOffer("gems") + "]},\"b\":{\"items\":[" + StoreOffer("coins") + "]}}",
         {"coins", "gems"}},
        {"an empty list of sections is no sections", "[]", {}},
        {"other price types, unknown ones and items without an offer add nothing",
         R"({"a":{"items":[{"offer":{"price_type":"in_game_currency","price":{"store_product_id":"x"}}},)"
         R"({"offer":{"price_type":"barter","price":{"store_product_id":"y"}}},{"catalog_product_id":3}]}})",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The JSON holds sections only, so the ids compared here are collected while the shop is
        // read.
        EXPECT_EQ(ReadShop("{\"sections\":" + c.sections + "}").StoreProductIds, c.expected);
    }
}

TEST(ShopRecordsTest, GameCurrencyDropsTheFractionAndRefusesWhatIsNotA32BitAmount) {
    const auto price = [](const char* value) {
        return ReadShopItemPrice(engine::ParseJson(std::string(R"({"value":)") + value + "}"));
    };
    // The fraction is cut toward zero on both sides: 149.99 gives 149 and -149.99 gives -149,
    // where rounding down would give -150.
    EXPECT_EQ(price("149.99").GameCurrency(), 149);
    EXPECT_EQ(price("-149.99").GameCurrency(), -149);
    EXPECT_EQ(price("2147483647").GameCurrency(), 2147483647);
    EXPECT_THROW(price("1e12").GameCurrency(), std::out_of_range);
    // One below the smallest 32-bit value, -2147483648. It has to throw, as a wrapped amount would
    // turn into a large positive price.
    EXPECT_THROW(price("-2147483649").GameCurrency(), std::out_of_range);
    // Read exactly as written, and written back so.
    const ShopItemPrice exact = price("0.1");
    // Decimal(1, 1) is the digit 1 with one decimal place. A binary double cannot hold 0.1
    // exactly, so the value must not pass through one on the way in or out.
    EXPECT_EQ(exact.UsdCurrency, engine::Decimal(1, 1));
    EXPECT_EQ(ReadShopItemPrice(WriteShopItemPrice(exact)).UsdCurrency.ToString(), "0.1");
}

TEST(ShopRecordsTest, AnUnknownSaleTypeReadsAsAFallbackSale) {
    ShopOffer offer;
    ReadShopOffer(engine::ParseJson(R"({"sale":{"sale_type":"flash","discount":10}})"), offer);
    // The sale object is there even though its type is unknown, so a null check on it does not
    // tell whether the sale can be used. That shows in the sale type None and in the three typed
    // getters, which all give null.
    ASSERT_NE(offer.Sale, nullptr);
    EXPECT_NE(dynamic_cast<FallbackSaleData*>(offer.Sale.get()), nullptr);
    EXPECT_EQ(offer.SaleType(), SaleType::None);
    EXPECT_EQ(offer.PriceCutSale(), nullptr);
    EXPECT_EQ(offer.MoreValueSale(), nullptr);
    EXPECT_EQ(offer.ExtraAmountSale(), nullptr);
}

TEST(ShopRecordsTest, AWrittenCatalogueReadsBackTheSame) {
    const std::string answer = R"({"id":12,"config_ref":"spring","preset":{"key":"discounted","valid_to":1700000000,
      "localisations":[{"disclaimer_text":"t&c"}]},"sections":{"top":{"items":[)" + StoreOffer("gems", "gems_sale") +
                               R"(,{"catalog_product_id":7,"position":{"row":1,"column":2},"purchase_limit":{"next_cooldown":5,"max_purchases":3},
      "offer":{"price_type":"in_game_currency","price":{"value":150},"intent_jwt":"signed","product":{"content":[
      {"item_type":"gacha_box","quantity":2,"payload":{"tier":1}}]}}}]},"side":{"items":[)" + StoreOffer("coins") + "]}}}";
    const Shop first = ReadShop(answer);
    const std::string written = JSON::Serialize(first);
    // The ids are derived data and must not be written under either spelling. The second read has
    // to collect them again from the sections.
    EXPECT_EQ(written.find("StoreProductIds"), std::string::npos);
    EXPECT_EQ(written.find("store_product_ids"), std::string::npos);
    const Shop second = ReadShop(written);
    EXPECT_EQ(second.StoreProductIds, (std::vector<std::string>{"gems", "gems_sale", "coins"}));
    EXPECT_EQ(second.StoreProductIds, first.StoreProductIds);
    EXPECT_EQ(second.Id, 12);
    ASSERT_TRUE(second.Preset);
    EXPECT_EQ(second.Preset->Key, PresetKey::Discounted);
    EXPECT_EQ(second.Preset->ValidTo().ToUnixSeconds(), 1700000000);
    // Item 1 of this section is the one priced in game currency; its price adds nothing to the
    // product ids.
    const ShopItem& item = second.Sections.at("top").Items.at(1);
    EXPECT_EQ(item.Position->Column, 2);
    EXPECT_EQ(item.PurchaseLimit->MaxPurchases, 3u);
    // The limit was given without this value, and it has to stay absent after the round trip
    // instead of turning into a zero.
    EXPECT_FALSE(item.PurchaseLimit->RemainingPurchases);
    EXPECT_EQ(item.ShopOffer->Price->GameCurrency(), 150);
    EXPECT_EQ(item.ShopOffer->IntentJwt, "signed");
    // The payload is held as JSON text, not as a parsed object, so it is compared as a string.
    EXPECT_EQ(item.ShopOffer->ItemProduct->ItemContent.at(0).Payload, std::string(R"({"tier":1})"));
    // Sections keep the order of the answer: sorted by key, side would come before top. The order
    // of the product ids rests on this too.
    EXPECT_EQ(second.Sections.begin()->first, "top");
}

class ShopModuleTest : public liveops_modules_test::ModulesTest {
protected:
    std::shared_ptr<LiveOpsUser> user = std::make_shared<LiveOpsUser>(loggerFactory, "install-1");
    std::shared_ptr<liveops_modules_test::TokenOnlyHandler> triggers = std::make_shared<liveops_modules_test::TokenOnlyHandler>();
    // Has to stay below user and triggers: members are initialised in the order they are declared,
    // and the constructor takes both.
    ShopModule module{user, triggers, loggerFactory, connection, creator, init};

    std::filesystem::path CacheFile() const { return LiveOpsFile("shop.json"); }
    bool Logged(const std::string& line) { return log().Contains(LogLevel::Info, line); }
};

TEST_F(ShopModuleTest, ALoadDuringInitAnswersTheCacheFileAndSendsNothing) {
    WriteText(CacheFile(), "{\"id\":4,\"sections\":{\"a\":{\"items\":[" + StoreOffer("gems") + "]}}}");
    // The busy init token is what sends the load to the cache file. The load does not wait for the
    // token to become free, so a single frame completes it.
    init->token->SetBusy();
    auto load = module.LoadShopAsync();
    StepFrame(0.0);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    const ShopResult result = load.GetResult();
    ASSERT_NE(result.Shop, nullptr);
    EXPECT_EQ(result.Shop->Id, 4);
    EXPECT_EQ(result.Shop->StoreProductIds, (std::vector<std::string>{"gems"}));
    EXPECT_FALSE(result.RequestWasSuccessful);
    // A catalogue read from the cache also becomes the one in use: the module hands out the same
    // object as the result.
    EXPECT_EQ(module.Shop(), result.Shop);
    EXPECT_TRUE(Logged("[BFNLiveOps] Init request in progress, load shop from cache."));
    EXPECT_TRUE(Logged("[BFNLiveOps][Files] Load shop from cache Shop 4 (1 sections, 1 store products)."));
    EXPECT_EQ(server.RequestCount(), 0u);

    // No file: no catalogue.
    std::filesystem::remove(CacheFile());
    // Init is still busy, so this load goes to the file again. It yields null although the first
    // load had put shop 4 in use.
    auto empty = module.LoadShopAsync();
    StepFrame(0.0);
    EXPECT_EQ(empty.GetResult().Shop, nullptr);
}

TEST_F(ShopModuleTest, ALoadAfterInitWaitsForATriggerPassAndAFailureKeepsTheCatalogue) {
    auto inUse = std::make_shared<Shop>(ReadShop(R"({"id":1})"));
    user->SetShop(inUse);
    server.Route("POST", CatalogPath, ScriptedResponse(500, ""));
    triggers->token->SetBusy();
    auto load = module.LoadShopAsync();
    StepFrames(3, 0.0);
    EXPECT_TRUE(Logged("[BFNLiveOps] Init request was successful, request shop from server."));
    EXPECT_FALSE(Logged("[BFNLiveOps] Load shop"));
    // Frames alone would not prove that nothing was sent, since a request needs real time to reach
    // the server; hence the wait of 100 ms.
    EXPECT_FALSE(server.WaitForRequestCount(1, std::chrono::milliseconds(100)));

    triggers->token->SetFree();
    ASSERT_TRUE(StillFramesUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(Logged("[BFNLiveOps] Load shop"));
    // Compared by pointer: after the failure the caller gets the very object set above, not a copy
    // read from the file.
    EXPECT_EQ(load.GetResult().Shop, inUse);
    EXPECT_FALSE(load.GetResult().RequestWasSuccessful);
    // The catalogue in use is cached after every server load, failed or not.
    EXPECT_EQ(engine::ParseJson(ReadText(CacheFile()))["id"], 1);
}

TEST_F(ShopModuleTest, AFreshCatalogueReplacesTheOneInUseAndAnUnreadableOneDoesNot) {
    user->SetAttribute("level", 3);
    server.Route("POST", CatalogPath, ScriptedResponse(200, "{\"catalog\":{\"id\":9,\"sections\":{\"s\":{\"items\":[" +
                                                                StoreOffer("gems") + "]}}}}", "application/json"));
    auto load = module.LoadShopAsync();
    ASSERT_TRUE(Finish(load));
    ASSERT_NE(load.GetResult().Shop, nullptr);
    EXPECT_EQ(load.GetResult().Shop->Id, 9);
    EXPECT_TRUE(load.GetResult().RequestWasSuccessful);
    // The answer wraps the catalogue in a catalog key, but the cache file holds the bare shop, so
    // it is read without unwrapping.
    EXPECT_EQ(ReadShop(ReadText(CacheFile())).StoreProductIds, (std::vector<std::string>{"gems"}));
    // Masks out a single permission bit: the cache file must not be readable by other users of the
    // machine.
    EXPECT_EQ(std::filesystem::status(CacheFile()).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);

    // The status is 200 but the body is not JSON. That counts as an unsuccessful request, and
    // catalogue 9 stays in use.
    server.Route("POST", CatalogPath, ScriptedResponse(200, "<html>", "application/json"));
    auto unreadable = module.LoadShopAsync();
    ASSERT_TRUE(Finish(unreadable));
    ASSERT_NE(unreadable.GetResult().Shop, nullptr);
    EXPECT_EQ(unreadable.GetResult().Shop->Id, 9);
    EXPECT_FALSE(unreadable.GetResult().RequestWasSuccessful);
}

}  // namespace
