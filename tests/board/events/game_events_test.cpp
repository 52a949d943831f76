/*
 * Checks the rules that the static events in GameEvents share: the order of handlers, removal by
 * token, exceptions, payloads and the program-wide reset. Each test subscribes lambdas that write
 * to its own local variables, raises the event and looks at what was recorded. The events are
 * shared by the whole program, so no test here raises an event that another one subscribes to.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {
namespace {

// The round flow owns the values; 2 is a failed round.
const auto kFail = static_cast<GameEndReason>(2);

TEST(GameEventsTest, HandlersRunInSubscriptionOrderAndLateAdditionsWaitForTheNextRaise) {
    std::vector<std::string> calls;
    GameEvents::WordAlreadyFound.Add([&](const std::string& word) {
        calls.push_back("first " + word);
        // Adds to the very event being raised. The raise under way must neither run the newcomer
        // nor be upset by the list growing beneath it.
        GameEvents::WordAlreadyFound.Add([&](const std::string& w) { calls.push_back("late " + w); });
    });
    GameEvents::WordAlreadyFound.Add([&](const std::string& word) { calls.push_back("second " + word); });

    GameEvents::WordAlreadyFound.Raise("cat");
    EXPECT_EQ(calls, (std::vector<std::string>{"first cat", "second cat"}));
}

TEST(GameEventsTest, RemovingAHandlerThatIsNotThereDoesNothing) {
    int calls = 0;
    const auto token = GameEvents::BoardModified.Add([&] { ++calls; });
    // Such tokens were never handed out; removing one must leave the real handler alone. The
    // repeated removal below covers a token that has already been used.
    GameEvents::BoardModified.Remove(token + 1000);
    GameEvents::BoardModified.Remove(token);
    GameEvents::BoardModified.Remove(token);
    GameEvents::BoardModified.Raise();
    EXPECT_EQ(calls, 0);
    GameEvents::BoardRevealed.Raise();  // no subscribers: nothing happens
}

TEST(GameEventsTest, AThrowingHandlerStopsTheLaterOnesAndReachesTheRaiser) {
    std::vector<int> calls;
    // The first handler records the points and the last one their negative, so the result shows
    // who ran: 5 alone means the throw came after the first and kept the third from being called.
    GameEvents::ScoreAdded.Add([&](int points) { calls.push_back(points); });
    GameEvents::ScoreAdded.Add([&](int) { throw std::runtime_error("handler failed"); });
    GameEvents::ScoreAdded.Add([&](int points) { calls.push_back(-points); });
    EXPECT_THROW(GameEvents::ScoreAdded.Raise(5), std::runtime_error);
    EXPECT_EQ(calls, std::vector<int>{5});
}

TEST(GameEventsTest, ABehaviourEnabledAgainHearsEachEventOnce) {
    int calls = 0;
    // Follows what a behaviour does when it is switched off and on: it gives its token back and
    // gets a new one. If the first handler were still subscribed, the single raise would count 2.
    auto token = GameEvents::GameplayEnded.Add([&](GameEndReason reason) {
        EXPECT_EQ(reason, kFail);
        ++calls;
    });
    GameEvents::GameplayEnded.Remove(token);  // disabled
    token = GameEvents::GameplayEnded.Add([&](GameEndReason) { ++calls; });  // enabled again
    GameEvents::GameplayEnded.Raise(kFail);
    EXPECT_EQ(calls, 1);
}

TEST(GameEventsTest, PayloadsReachTheHandlers) {
    auto played = std::make_shared<PlayedWordDataModel>();
    played->word = "quiz";
    std::shared_ptr<PlayedWordDataModel> heard;
    GameEvents::PlayedWordFinished.Add([&](const std::shared_ptr<PlayedWordDataModel>& word) { heard = word; });
    GameEvents::PlayedWordFinished.Raise(played);
    // Compares pointers, so the handler must get the very object that was raised and not an equal
    // copy.
    EXPECT_EQ(heard, played);

    const TileCellDataList extra{std::make_shared<TileCellData>()};
    // Starts at a value the event cannot deliver here, so the 0 expected below proves that the
    // handler ran with an empty vector.
    std::size_t heardCells = 99;
    const TileCellDataList* heardExtra = nullptr;
    GameEvents::ClearCells.Add([&](const std::vector<TileCell*>& cleared, const TileCellDataList* extraCells) {
        heardCells = cleared.size();
        heardExtra = extraCells;
    });
    // The extra cells travel as a plain pointer, which the event does not own; the list has to
    // live until the raise returns.
    GameEvents::ClearCells.Raise({}, &extra);
    EXPECT_EQ(heardCells, 0u);
    EXPECT_EQ(heardExtra, &extra);

    FoundWord target{"tea", {}};
    bool flag = false;
    // The flag becomes true only if both arguments arrive intact.
    GameEvents::SetHintWord.Add([&](const FoundWord& word, bool useLimit) { flag = useLimit && word.word == "tea"; });
    GameEvents::SetHintWord.Raise(target, true);
    EXPECT_TRUE(flag);
}

TEST(GameEventsTest, AProgramResetDropsEveryHandler) {
    int calls = 0;
    // One event without a payload and one with a string, since the reset has to reach both kinds.
    GameEvents::LoadLevelConfig.Add([&] { ++calls; });
    GameEvents::LevelConstraintViolatedPowerup.Add([&](const std::string&) { ++calls; });
    engine::ResetRegistry::ResetAll();
    GameEvents::LoadLevelConfig.Raise();
    GameEvents::LevelConstraintViolatedPowerup.Raise("board_blast");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(GameEvents::LoadLevelConfig.HasHandlers());
}

}  // namespace
}  // namespace lexiburst
