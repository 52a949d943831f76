/*
 * Changes a mission's progress and completion and tells its listeners, always after the state is
 * updated, so a handler reads the new values. Completion is a flag of its own, set by reaching the
 * target or directly through SetIsComplete.
 */
#include "round/missions/mission.h"

#include "engine/text/invariant_text.h"
#include "mechanics/model/mechanic_type_names.h"

namespace lexiburst {

namespace {

std::string ValueText(const MissionValue& value) {
    // One overload for each kind in MissionValue; a new kind needs its own here.
    struct Text {
        std::string operator()(const std::string& letters) const { return letters; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(MechanicType type) const { return MechanicTypeName(type); }
    };
    return std::visit(Text{}, value);
}

}  // namespace

float Mission::ProgressPercentage() const {
    if (_targetAmount <= 0) return 1.0f;
    return static_cast<float>(_progress) / static_cast<float>(_targetAmount);
}

void Mission::ContributeProgress(int amount) {
    if (!_completed) AddProgress(amount);
}

void Mission::AddProgress(int amount) {
    if (amount == 0) return;
    _progress += amount;
    // At 8 of 10, adding 5 gives 13 and completes the mission, with ProgressLeft at -3.
    if (_progress >= _targetAmount) _completed = true;
    RaiseProgressEvents();
}

void Mission::SetProgress(int value) { _progress = value < _targetAmount ? value : _targetAmount; }

void Mission::SetIsComplete() {
    _completed = true;
    RaiseProgressEvents();
}

// OnProgressed stays silent, so its listeners do not take a repeat for new progress.
void Mission::Reset() { OnProgressChanged.Raise(*this); }

void Mission::RaiseProgressEvents() {
    OnProgressChanged.Raise(*this);
    OnProgressed.Raise(*this);
}

std::string Mission::Title() const { return "Collect " + std::to_string(_targetAmount) + " " + ValueText(Target()); }

LetterMission::LetterMission(std::string target, int targetAmount)
    : TypedMission<std::string>(engine::ToLowerInvariant(target), targetAmount) {}

bool LetterMission::ValueMatchesMission(const MissionValue& value) const {
    // A score or mechanic type yields a null pointer here and so never matches.
    const auto* letters = std::get_if<std::string>(&value);
    return letters && *letters == TargetValue();
}

}  // namespace lexiburst
