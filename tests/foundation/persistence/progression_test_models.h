#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/persistence/progression_data_model.h"
#include "foundation/persistence/progression_json.h"

namespace lexiburst::test {

// Every hook a model ran, in order; cleared by each test.
inline std::vector<std::string>& ModelHookCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// A saved model that records its hooks and refuses a negative value.
class CounterProgressionDataModel : public ProgressionDataModel {
public:
    int value = 7;
    std::vector<int> history;

    void VersionUpgrade() override { ModelHookCalls().push_back("VersionUpgrade"); }
    void Initialise() override { ModelHookCalls().push_back("Initialise"); }
    void Validate() override {
        ModelHookCalls().push_back("Validate");
        if (value < 0) throw std::runtime_error("value must not be negative");
    }
    void OnLoad() override { ModelHookCalls().push_back("OnLoad"); }
    // One call per save: how the tests count writes.
    std::shared_ptr<const ProgressionDataModel> GetSaveData() const override {
        ModelHookCalls().push_back("Save");
        return ProgressionDataModel::GetSaveData();
    }
    std::shared_ptr<const ProgressionDataModel> GetAsyncSaveData() const override {
        ModelHookCalls().push_back("SaveAsync");
        return ProgressionDataModel::GetAsyncSaveData();
    }

    static const engine::JsonFieldTable<CounterProgressionDataModel>& JsonFields();
};

// The same, but saved asynchronously from a deep copy, as the leaderboard is.
class SnapshotProgressionDataModel : public ProgressionDataModel, public IDeepCopyable<ProgressionDataModel> {
public:
    int value = 0;
    std::vector<int> history;

    std::shared_ptr<ProgressionDataModel> DeepCopy() const override {
        auto copy = std::make_shared<SnapshotProgressionDataModel>();
        copy->version = version;
        copy->value = value;
        copy->history = history;
        return copy;
    }

    static const engine::JsonFieldTable<SnapshotProgressionDataModel>& JsonFields();
};

// A list declared by its base that holds several concrete kinds.
struct TestReward {
    virtual ~TestReward() = default;
    int amount = 0;
    static const engine::JsonFieldTable<TestReward>& JsonFields();
};

struct TestCoinReward : TestReward {
    bool doubled = false;
    static const engine::JsonFieldTable<TestCoinReward>& JsonFields();
};

struct TestChestReward : TestReward {
    std::string chestName;
    static const engine::JsonFieldTable<TestChestReward>& JsonFields();
};

inline const bool kTestRewardTypesRegistered = [] {
    engine::JsonTypeRegistry<TestReward>::Register<TestCoinReward>(GameJsonTypeName("Brightfen.WordGame.Tests.CoinReward"));
    engine::JsonTypeRegistry<TestReward>::Register<TestChestReward>(
        GameJsonTypeName("Brightfen.WordGame.Tests.ChestReward"));
    return true;
}();

class RewardsProgressionDataModel : public ProgressionDataModel {
public:
    std::vector<std::shared_ptr<TestReward>> rewards;
    std::shared_ptr<TestReward> featured;

    static const engine::JsonFieldTable<RewardsProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst::test
