/*
 * Lists the members of the test models that are written to and read from JSON, and their names
 * there. A derived model's table starts from its base's table and adds its own fields, so base
 * members come first in the saved text. Each table is a function-local static, built on the first
 * call and shared by later ones.
 */
#include "tests/foundation/persistence/progression_test_models.h"

#include "engine/json/json.h"

namespace lexiburst::test {

const engine::JsonFieldTable<CounterProgressionDataModel>& CounterProgressionDataModel::JsonFields() {
    // The string literals are the names stored in files, so renaming a C++ member leaves existing
    // saves readable as long as its literal stays.
    static const auto table = engine::MakeJsonFields<CounterProgressionDataModel>(
        ProgressionDataModel::JsonFields(), engine::JsonField("value", &CounterProgressionDataModel::value),
        engine::JsonField("history", &CounterProgressionDataModel::history));
    return table;
}

const engine::JsonFieldTable<SnapshotProgressionDataModel>& SnapshotProgressionDataModel::JsonFields() {
    static const auto table = engine::MakeJsonFields<SnapshotProgressionDataModel>(
        ProgressionDataModel::JsonFields(), engine::JsonField("value", &SnapshotProgressionDataModel::value),
        engine::JsonField("history", &SnapshotProgressionDataModel::history));
    return table;
}

const engine::JsonFieldTable<TestReward>& TestReward::JsonFields() {
    // Both reward kinds take amount from this table, which is why it precedes doubled and
    // chestName in the text.
    static const auto table = engine::MakeJsonFields<TestReward>(engine::JsonField("amount", &TestReward::amount));
    return table;
}

const engine::JsonFieldTable<TestCoinReward>& TestCoinReward::JsonFields() {
    static const auto table = engine::MakeJsonFields<TestCoinReward>(
        TestReward::JsonFields(), engine::JsonField("doubled", &TestCoinReward::doubled));
    return table;
}

const engine::JsonFieldTable<TestChestReward>& TestChestReward::JsonFields() {
    static const auto table = engine::MakeJsonFields<TestChestReward>(
        TestReward::JsonFields(), engine::JsonField("chestName", &TestChestReward::chestName));
    return table;
}

const engine::JsonFieldTable<RewardsProgressionDataModel>& RewardsProgressionDataModel::JsonFields() {
    // A null featured is still written, as "featured":null.
    static const auto table = engine::MakeJsonFields<RewardsProgressionDataModel>(
        ProgressionDataModel::JsonFields(), engine::JsonField("rewards", &RewardsProgressionDataModel::rewards),
        engine::JsonField("featured", &RewardsProgressionDataModel::featured));
    return table;
}

}  // namespace lexiburst::test
