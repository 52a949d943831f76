/*
 * Pins down the JSON form of the level bank records: the keys they use, what is left out when
 * writing, how wide the integers are and how error details become text. Records are written with
 * the profile used for HTTP requests and read with the SDK's serializer, so the layout test takes
 * one value through both directions. The icon flag test needs no JSON and checks how the flags are
 * read from lists by index.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "host_bridge/game_server/level_bank/error_response.h"
#include "host_bridge/game_server/level_bank/layout_data.h"
#include "host_bridge/game_server/level_bank/level_bank_requests.h"
#include "host_bridge/game_server/level_bank/level_bank_responses.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/serialization/json_serializer.h"

namespace {

using namespace lexiburst::level_bank;

TEST(LevelBankRecordsTest, ALayoutWritesAndReadsBackWithoutItsRealDistribution) {
    LayoutData layout;
    layout.levelId = "L1";
    layout.levelName = "First";
    layout.tileIconDistribution = std::make_shared<TileIconDistributionData>();
    layout.tileIconDistribution->iconsCount = 2;
    layout.tileIconDistribution->distribution = {3, 0};
    // The last of the seven flags is set so that HasSun can be checked after reading back.
    layout.tileIconDistribution->iconsDistribution = {true, false, false, false, false, false, true};
    // Both real lists are filled on purpose: leaving them out of the text proves something only if
    // there was something to write.
    layout.tileIconDistribution->realDistribution = {1};
    layout.tileIconDistribution->iconsRealDistribution = {true};
    layout.layers = {LayoutLayerData{{{0, 0}, {1, 2}}}, LayoutLayerData{{{4, 5}}}};
    layout.seeds = {11, -7};

    const std::string text = engine::ToJsonText(layout, bfn::http_detail::RequestJsonProfile());
    // An exact comparison, so the order of the keys and the lack of spaces are fixed too.
    EXPECT_EQ(text,
              R"({"levelId":"L1","levelName":"First","tileIconDistribution":{"iconsCount":2,"distribution":[3,0],)"
              R"("iconsDistribution":[true,false,false,false,false,false,true]},"layers":[{"tiles":[{"x":0,"y":0},)"
              R"({"x":1,"y":2}]},{"tiles":[{"x":4,"y":5}]}],"seeds":[11,-7]})");
    const auto back = bfn::JsonSerializer().FromText<LayoutData>(text);
    // Stops the test before a null record or distribution is dereferenced below.
    ASSERT_TRUE(back && back->tileIconDistribution);
    EXPECT_EQ(back->layers.size(), 2u);
    EXPECT_EQ(back->layers[0].tiles[1].y, 2);
    EXPECT_EQ(back->seeds, (std::vector<std::int32_t>{11, -7}));
    EXPECT_TRUE(back->tileIconDistribution->realDistribution.empty());
    EXPECT_TRUE(back->tileIconDistribution->HasSun());
}

TEST(LevelBankRecordsTest, IconFlagsReadTheirKindsByIndex) {
    TileIconDistributionData full;
    // The two lists are opposites at each index, so a method that reads the wrong list or a
    // neighbouring index gives the wrong answer. HasStick reads index 1, which is false here,
    // while HasStickInReal finds true at the same index.
    full.iconsDistribution = {true, false, true, false, true, false, true};
    full.iconsRealDistribution = {false, true, false, true, false, true, false};
    // The calls stand in index order, from ring at 0 to sun at 6, because the loop compares them
    // by position.
    const bool flags[] = {full.HasRing(), full.HasStick(), full.HasSign(), full.HasWave(),
                          full.HasCrown(), full.HasPetal(), full.HasSun()};
    const bool real[] = {full.HasRingInReal(), full.HasStickInReal(), full.HasSignInReal(), full.HasWaveInReal(),
                         full.HasCrownInReal(), full.HasPetalInReal(), full.HasSunInReal()};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(flags[i], i % 2 == 0) << i;
        EXPECT_EQ(real[i], i % 2 == 1) << i;
    }
    EXPECT_TRUE(full.IsValid());

    TileIconDistributionData shortList;
    // Five entries cover indexes 0 to 4. Crown at 4 is still found, while petal at 5 and sun at 6
    // lie past the end and must read as false. The real list is empty, so the same holds there
    // from the first index on.
    shortList.iconsDistribution = {true, true, true, true, true};
    EXPECT_TRUE(shortList.HasCrown());
    EXPECT_FALSE(shortList.HasPetal());
    EXPECT_FALSE(shortList.HasSun());
    EXPECT_FALSE(shortList.HasSunInReal());
    // Being short does not break the flag methods, but the record does not count as valid.
    EXPECT_FALSE(shortList.IsValid());
}

TEST(LevelBankRecordsTest, IntegersAreThirtyTwoBits) {
    // One more than the largest 32-bit signed value, 2147483647, must be refused and not wrap
    // round to a negative number. The next line shows that the limit itself still fits.
    EXPECT_THROW(bfn::JsonSerializer().FromText<LevelConfig>(R"({"bank_id":2147483648})"), engine::JsonError);
    const auto fits = bfn::JsonSerializer().FromText<LevelConfig>(R"({"bank_id":2147483647,"position":-1})");
    EXPECT_EQ(fits->bankId, 2147483647);
    EXPECT_EQ(fits->position, -1);
}

TEST(LevelBankRecordsTest, ResponsesReadTheirKeys) {
    const auto levels = bfn::JsonSerializer().FromText<LevelDescriptionsSuccessResponse>(
        R"({"data":[{"id":4,"bank_id":2,"name":"n","valid_for_use":true,"content_hash":"h","position":7}],)"
        R"("meta_data":{"pages_count":3,"count":30}})");
    // Both parts can be missing from a response, so they are checked before being dereferenced.
    ASSERT_TRUE(levels->data && levels->metaData);
    EXPECT_EQ((*levels->data)[0].position, 7);
    EXPECT_TRUE((*levels->data)[0].validForUse);
    EXPECT_EQ(levels->metaData->pagesCount, 3);
    const auto requestMessage = engine::ToJsonText(RequestMessage{}, bfn::http_detail::RequestJsonProfile());
    // A false flag is still written, so a default message does not become an empty object.
    EXPECT_EQ(requestMessage, R"({"signed":false})");
}

TEST(LevelBankRecordsTest, MetaErrorsAreOneLinePerMember) {
    struct Case {
        std::string body;
        std::optional<std::string> errors;
    };
    // With no errors member the result is an empty optional, not an empty string. Otherwise a
    // member gives a line break, its name, a spaced colon and its messages in quotes, parted by
    // spaces. In the last case name comes before bank_id, as in the body, so the members are not
    // sorted.
    const Case cases[] = {
        {"{}", std::nullopt},
        {R"({"meta_data":{"count":1}})", std::nullopt},
        {R"({"meta_data":{"errors":{"name":["is taken"]}}})", "\nname : \"is taken\""},
        {R"({"meta_data":{"errors":{"name":["is taken","is short"],"bank_id":["is missing"]}}})",
         "\nname : \"is taken\" \"is short\"\nbank_id : \"is missing\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bfn::JsonSerializer().FromText<ErrorResponse>(c.body)->GetMetaErrors(), c.errors) << c.body;
}

}  // namespace
