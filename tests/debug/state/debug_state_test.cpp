/*
 * Runs one set of checks over a table of debug flags, then tests the general flag pair and the
 * list of device ids. A flag reads as on when the integer 1 is stored under its key; a set writes
 * 1 or 0 and then raises the flag's event, if it has one. The list tests turn JSON text into a
 * container and ask it for an id.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "debug/events/debug_events.h"
#include "debug/state/debug_state.h"
#include "debug/state/idfvs_container.h"
#include "engine/core/subscription.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/storage/stored_settings.h"
#include "host_bridge/host/has_offline_debug_idfv.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// One row of the parameterised tests: a settings key with the getter and setter that must work on
// that same key. The tests also write and read the key directly, so a getter tied to another key
// fails.
struct Flag {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    engine::Event<>* raised;  // none for a flag that raises nothing
};

// Listed by key: the addresses in a flag differ from run to run.
void PrintTo(const Flag& flag, std::ostream* os) { *os << flag.key; }

const Flag kFlags[] = {
    {"game.OnScreenDebugEnabled", DebugState::OnScreenDebugEnabled, DebugState::SetOnScreenDebugEnabled,
     &DebugEvents::OnScreenDebugEnabledChanged},
    {"game.DebugAdsEnabled", DebugState::DebugAdsEnabled, DebugState::SetDebugAdsEnabled, nullptr},
    {"game.DebugLeaderboardsEnabled", DebugState::DebugLeaderboardsEnabled, DebugState::SetDebugLeaderboardsEnabled,
     &DebugEvents::OnLeaderboardDebugEnabledChanged},
    {"game.MainMenuDebugEnabled", DebugState::MainMenuDebugEnabled, DebugState::SetMainMenuDebugEnabled,
     &DebugEvents::MainMenuDebugEnabledChanged},
};

// The tests listen to all of these, so a setter that raises another flag's event is caught. A new
// flag with an event of its own needs an entry here as well, or its raises go uncounted.
engine::Event<>* const kAllFlagEvents[] = {&DebugEvents::OnScreenDebugEnabledChanged,
                                           &DebugEvents::OnLeaderboardDebugEnabledChanged,
                                           &DebugEvents::MainMenuDebugEnabledChanged};

class DebugStateFlagTest : public test::EngineTest, public ::testing::WithParamInterface<Flag> {
protected:
    // The settings as the next run reads them from the file.
    static void Reload() {
        // Saving comes first so that the values are in the file before the copy in memory goes.
        engine::StoredSettings::Save();
        engine::StoredSettings::Unload();
    }
};

TEST_P(DebugStateFlagTest, ReadsTrueOnlyForAStoredOne) {
    const Flag& flag = GetParam();
    EXPECT_FALSE(flag.get()) << "never written";
    EXPECT_FALSE(DebugState::GetDebugFlag(flag.key));
    // The 2 and the -1 tell a comparison with 1 apart from a test for non-zero.
    const struct {
        int stored;
        bool reads;
    } cases[] = {{1, true}, {2, false}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        // Written past the setter, which stores just 1 or 0 and so could not produce the other
        // cases.
        engine::StoredSettings::SetInt(flag.key, c.stored);
        EXPECT_EQ(flag.get(), c.reads) << "stored " << c.stored;
        EXPECT_EQ(DebugState::GetDebugFlag(flag.key), c.reads) << "stored " << c.stored;
    }
    engine::StoredSettings::SetString(flag.key, "1");
    EXPECT_FALSE(flag.get()) << "a text is not the integer 1";
}

TEST_P(DebugStateFlagTest, ASetStoresOneOrZeroThatOutlivesTheRun) {
    const Flag& flag = GetParam();
    flag.set(true);
    Reload();
    // The fallback -5 is neither 1 nor 0, so a missing key cannot pass for a stored value. With a
    // fallback of 0, the check after set(false) would also accept a key that was never written.
    EXPECT_EQ(engine::StoredSettings::GetInt(flag.key, -5), 1);
    EXPECT_TRUE(flag.get());
    flag.set(false);
    Reload();
    EXPECT_EQ(engine::StoredSettings::GetInt(flag.key, -5), 0);
    EXPECT_FALSE(flag.get());
}

TEST_P(DebugStateFlagTest, EverySetRaisesTheFlagsOwnEventAlsoWhenNothingChanges) {
    const Flag& flag = GetParam();
    int own = 0;
    int others = 0;
    // The handlers refer to own and others, so the set is declared after the counters and is
    // destroyed before them.
    engine::SubscriptionSet subscriptions;
    for (engine::Event<>* event : kAllFlagEvents)
        subscriptions += event->Add([&, event] {
            // A null raised equals no event in the list, so for game.DebugAdsEnabled a raise of
            // any of them lands in others and both counts must stay 0.
            ++(event == flag.raised ? own : others);
            // Listeners read the value already written.
            EXPECT_TRUE(flag.get());
        });
    flag.set(true);
    // The second set changes nothing but must raise again, which makes own 2 and not 1.
    flag.set(true);
    EXPECT_EQ(own, flag.raised ? 2 : 0);
    EXPECT_EQ(others, 0);
}

INSTANTIATE_TEST_SUITE_P(DebugState, DebugStateFlagTest, ::testing::ValuesIn(kFlags),
                         [](const ::testing::TestParamInfo<Flag>& info) {
                             std::string name = info.param.key;
                             // Test names may not hold a dot, so game.DebugAdsEnabled becomes
                             // DebugAdsEnabled. A key without a dot would keep its whole name, as
                             // npos + 1 wraps round to 0.
                             return name.substr(name.find('.') + 1);
                         });

using DebugStateTest = test::EngineTest;

TEST_F(DebugStateTest, TheGeneralPairStoresAnyKeyAndCallsBackAfterTheWrite) {
    int called = 0;
    DebugState::SetDebugFlag("game.SomeDebugFlag", true, [&] {
        ++called;
        EXPECT_TRUE(DebugState::GetDebugFlag("game.SomeDebugFlag"));
    });
    // Also proves that the callback ran at all; without this count, the check inside it could be
    // skipped unnoticed.
    EXPECT_EQ(called, 1);
    DebugState::SetDebugFlag("game.SomeDebugFlag", false);
    EXPECT_FALSE(DebugState::GetDebugFlag("game.SomeDebugFlag"));
    EXPECT_EQ(engine::StoredSettings::GetInt("game.SomeDebugFlag", -5), 0);
}

// Uses EXPECT because ASSERT needs a function that returns void. After a failed parse the caller
// therefore goes on with whatever the list holds.
OfflineDebugIDFVsContainer ReadList(const std::string& json) {
    OfflineDebugIDFVsContainer list;
    EXPECT_TRUE(engine::FromJsonText(json, list)) << json;
    return list;
}

TEST_F(DebugStateTest, TheDeviceListMatchesListedIdsExactly) {
    // Letter case and trailing spaces count, and a group's name is no id. A group whose values are
    // null or absent is passed over, and the groups after it are still searched.
    const struct {
        const char* json;
        const char* id;
        bool contains;
    } cases[] = {
        {R"({"containers":[{"name":"a","values":["x1"]},{"name":"b","values":["abc","y2"]}]})", "abc", true},
        {R"({"containers":[{"name":"a","values":["abc"]}]})", "ABC", false},
        {R"({"containers":[{"name":"a","values":["abc"]}]})", "abc ", false},
        {R"({"containers":[{"name":"abc","values":["x1"]}]})", "abc", false},
        {R"({"containers":[{"name":"abc"},{"name":"b"}]})", "abc", false},
        {R"({"containers":[{"name":"a","values":null},{"values":["abc"]}]})", "abc", true},
        {R"({"containers":[{"name":"a","values":[""]}]})", "abc", false},
        {R"({"containers":[]})", "abc", false},
        {R"({})", "abc", false},
        {R"({"idfvs":["abc"]})", "abc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadList(c.json).Contains(c.id), c.contains) << c.json << " / " << c.id;
}

TEST_F(DebugStateTest, AListOfGroupsWithoutValuesListsNoDevice) {
    const OfflineDebugIDFVsContainer list = ReadList(R"({"containers":[{"name":"a"},{"name":"b","values":null}]})");
    // The ids include the names of both groups, which must not count as devices.
    for (const char* id : {"", "a", "b", "device-42"}) EXPECT_FALSE(list.Contains(id)) << id;
}

TEST_F(DebugStateTest, ThePackagedListAnswersFalse) {
    const auto text = engine::Resources::LoadText(HasOfflineDebugIdfv::ContainerPath());
    // Stops here on a missing resource, since text is dereferenced next.
    ASSERT_TRUE(text.has_value());
    const OfflineDebugIDFVsContainer list = ReadList(*text);
    EXPECT_TRUE(list.containers.empty());
    EXPECT_FALSE(list.Contains("device-42"));
}

}  // namespace
}  // namespace lexiburst
