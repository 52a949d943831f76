#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <variant>

#include "engine/core/event.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

struct TileVisualConfigDataModel;

// A mission's target value, or a value offered to a mission to match: a
// letter text, a score or a mechanic type. Two values are equal only when
// they hold the same kind and the same value.
using MissionValue = std::variant<std::string, int, MechanicType>;

// A level goal: reach an amount of progress towards a target. Progress only
// grows; once complete a mission stays complete. Held by std::shared_ptr: the
// round's state, the board's matching parts and the HUD share the records.
class Mission {
public:
    virtual ~Mission() = default;
    explicit Mission(int targetAmount) : _targetAmount(targetAmount) {}
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // Key of the mission's display in the HUD element registry.
    std::string MissionTileUiGuid;
    // The colour set of a letter mission; nullptr for none.
    std::shared_ptr<TileVisualConfigDataModel> MissionTileVisuals;
    engine::Event<Mission&> OnProgressChanged;
    engine::Event<Mission&> OnProgressed;

    int Progress() const { return _progress; }
    int TargetAmount() const { return _targetAmount; }
    bool IsComplete() const { return _completed; }
    // Progress over target amount. A target of 0 or below (bad level data)
    // reads as done rather than dividing by zero.
    float ProgressPercentage() const;
    // May be negative: the last contribution is not clipped.
    int ProgressLeft() const { return _targetAmount - _progress; }
    bool TargetMet() const { return _progress >= _targetAmount; }

    // The type of the target value; missions are grouped by it.
    virtual std::type_index TargetType() const = 0;
    virtual MissionValue Target() const = 0;
    virtual bool ValueMatchesMission(const MissionValue& value) const { return Target() == value; }

    // The HUD display that shows this mission registered under this key.
    void RegisterMissionTileUi(std::string guid) { MissionTileUiGuid = std::move(guid); }
    void AssignTileVisuals(std::shared_ptr<TileVisualConfigDataModel> visuals) {
        MissionTileVisuals = std::move(visuals);
    }

    // AddProgress unless the mission is complete.
    void ContributeProgress(int amount);
    // Nothing for 0; otherwise adds, completes once the target is met, and
    // raises OnProgressChanged then OnProgressed.
    void AddProgress(int amount);
    // Restores saved progress, at most the target amount; no event.
    void SetProgress(int value);
    void SetIsComplete();
    // Tells the listeners again; progress and completion stay.
    void Reset();

    // "Collect {amount} {target}".
    std::string Title() const;

private:
    void RaiseProgressEvents();

    int _progress = 0;
    const int _targetAmount;
    bool _completed = false;
};

template <typename T>
class TypedMission : public Mission {
public:
    TypedMission(T target, int targetAmount) : Mission(targetAmount), _targetValue(std::move(target)) {}

    std::type_index TargetType() const override { return typeid(T); }
    MissionValue Target() const override { return MissionValue{_targetValue}; }
    const T& TargetValue() const { return _targetValue; }

private:
    T _targetValue;
};

// Spell a letter a number of times: cleared tiles whose letter equals the
// target count. The target is lower-cased at load; the match is exact, so a
// tile "E" never serves the mission "e".
class LetterMission : public TypedMission<std::string> {
public:
    LetterMission(std::string target, int targetAmount);
    bool ValueMatchesMission(const MissionValue& value) const override;
};

// Reach a score: the target value and the amount are the same number.
class LevelScoreMission : public TypedMission<int> {
public:
    explicit LevelScoreMission(int targetScore) : TypedMission<int>(targetScore, targetScore) {}
};

// Collect a number of items of one board mechanic.
class CollectableMission : public TypedMission<MechanicType> {
public:
    using TypedMission<MechanicType>::TypedMission;
};

}  // namespace lexiburst
