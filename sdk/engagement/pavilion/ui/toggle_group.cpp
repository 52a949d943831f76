/*
 * Tracks which toggles are on and switches some on or off to keep their number within bounds. A
 * toggle's event reaches OnToggled, which updates the active list and calls Refresh; Refresh runs
 * CorrectionPass, whose switches raise the same events again. The two refresh flags turn that
 * re-entry into further passes of the outer loop instead of recursion. Initialize must run first,
 * since it finds the toggles and subscribes to them.
 */
#include "sdk/engagement/pavilion/ui/toggle_group.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "sdk/engagement/pavilion/core/logger.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"

namespace bfn::pavilion {

bool ToggleGroup::IsInitialized() const {
    // The flag keeps an empty list from counting before Initialize has looked. Afterwards an empty
    // group is initialised at once, while one with three toggles needs three passes.
    return _togglesFound && _refreshCount >= static_cast<int>(_toggles.size());
}

void ToggleGroup::SetMinGroupSize(int value) {
    minGroupSize = std::max(value, 0);
    Refresh();
}

void ToggleGroup::SetMaxGroupSize(int value) {
    maxGroupSize = std::max(value, 1);
    Refresh();
}

void ToggleGroup::Initialize() {
    _activeToggles.clear();
    // One slot more than the maximum, because a toggle over the limit is added before the
    // correction removes another.
    _activeToggles.reserve(static_cast<std::size_t>(maxGroupSize) + 1);
    _toggles.clear();
    _toggleObjects.clear();
    _listening.Clear();
    if (sceneObject())
        for (auto* behaviour : sceneObject()->GetComponentsInChildren<engine::Behaviour>(true))
            if (auto* toggle = dynamic_cast<IToggleable*>(behaviour)) {
                _toggles.push_back(toggle);
                _toggleObjects.emplace_back(behaviour);
            }
    _togglesFound = true;
    for (IToggleable* toggle : _toggles)
        _listening.Add(toggle->Toggled.Add([this](IToggleable* sender, bool state) { OnToggled(sender, state); }));
    if (_toggles.empty())
        Logger::LogWarning("Toggle Group " + (sceneObject() ? sceneObject()->name() : std::string()) +
                           " has no child Toggles.");
}

void ToggleGroup::ForgetGoneToggles() {
    // Runs backwards so that erasing an entry does not shift those still to be visited. Both lists
    // lose the same index, which keeps them parallel.
    for (std::size_t i = _toggles.size(); i-- > 0;) {
        if (_toggleObjects[i]) continue;
        IToggleable* gone = _toggles[i];
        // The pointer is only compared here, never followed, as its object is gone.
        _activeToggles.erase(std::remove(_activeToggles.begin(), _activeToggles.end(), gone), _activeToggles.end());
        _toggles.erase(_toggles.begin() + static_cast<std::ptrdiff_t>(i));
        _toggleObjects.erase(_toggleObjects.begin() + static_cast<std::ptrdiff_t>(i));
        // Keeps the index on the same toggle: if it is 3 and entry 1 goes, it becomes 2.
        if (_lastToggledIndex > static_cast<int>(i)) --_lastToggledIndex;
    }
    if (_lastToggledIndex >= static_cast<int>(_toggles.size())) _lastToggledIndex = 0;
}

void ToggleGroup::OnToggled(IToggleable* toggle, bool state) {
    ForgetGoneToggles();
    if (state) {
        _activeToggles.push_back(toggle);
    } else {
        const auto found = std::find(_activeToggles.begin(), _activeToggles.end(), toggle);
        if (found != _activeToggles.end()) _activeToggles.erase(found);
    }
    const auto index = std::find(_toggles.begin(), _toggles.end(), toggle);
    if (index != _toggles.end()) _lastToggledIndex = static_cast<int>(index - _toggles.begin());
    Refresh();
}

bool ToggleGroup::OutOfBounds() const {
    const int active = static_cast<int>(_activeToggles.size());
    // Too few does not count in a group without toggles, as there is nothing to switch on.
    return active > maxGroupSize || (active < minGroupSize && !_toggles.empty());
}

void ToggleGroup::Refresh() {
    if (_refreshing) {
        // Reached from a correction of this group: one more pass after this one.
        _refreshAsked = true;
        return;
    }
    _refreshing = true;
    ForgetGoneToggles();
    // A pass switches at most one toggle off and one on, so filling a group can take several. With
    // a minimum of 2 and three toggles off, two passes switch one on each and a third finds
    // nothing to do, within the limit of 4.
    const int limit = static_cast<int>(_toggles.size()) + 1;
    int passes = 0;
    do {
        _refreshAsked = false;
        CorrectionPass();
        ++passes;
    } while (_refreshAsked && passes < limit);
    _refreshing = false;
    // Running out of passes alone is no failure: the last one may have brought the group within
    // its bounds.
    if (_refreshAsked && OutOfBounds())
        Logger::LogWarning("Toggle Group " + (sceneObject() ? sceneObject()->name() : std::string()) +
                           " cannot keep its bounds");
    _refreshAsked = false;
}

void ToggleGroup::Switch(IToggleable& toggle, bool state, bool instant, bool interrupt) {
    // Events stay on because the active list is updated only through OnToggled; a silent switch
    // would leave it stale.
    toggle.SetToggle(state, instant, interrupt, true);
    // Its switch starts now, so that it reports back within this correction.
    if (auto* component = dynamic_cast<VisualComponent*>(&toggle))
        if (auto* visual = component->GetVisualObject()) visual->Tick(0.0f);
}

void ToggleGroup::CorrectionPass() {
    const bool initialised = IsInitialized();
    // Until the group is initialised, corrections are instant. Later ones play normally and
    // interrupt what is running unless animateCorrection is set.
    const bool instant = !initialised;
    const bool interrupt = initialised && !animateCorrection;
    const int active = static_cast<int>(_activeToggles.size());
    if (active > maxGroupSize) {
        // SetMaxGroupSize keeps the maximum at 1 or more, so at least two are active here and
        // active - 2 is a valid index. With A, B and C switched on in that order and a maximum of
        // 2, Oldest drops A and MostRecent drops B.
        IToggleable* victim = correctionMode == CorrectionMode::MostRecent
                                  ? _activeToggles[static_cast<std::size_t>(active - 2)]
                                  : _activeToggles.front();
        Switch(*victim, false, instant, interrupt);
    }
    // Counted afresh instead of using `active`, since the switch above may already have shortened
    // the list.
    if (static_cast<int>(_activeToggles.size()) < minGroupSize && !_toggles.empty()) {
        const int count = static_cast<int>(_toggles.size());
        for (int step = 0; step < count; ++step) {
            // Starts at the toggle last switched and wraps round: from index 2 of three the order
            // is 2, 0, 1. So with a minimum of 1, the only active toggle is switched straight back
            // on when it is clicked off.
            IToggleable* candidate = _toggles[static_cast<std::size_t>((_lastToggledIndex + step) % count)];
            if (candidate->IsOn()) continue;
            Switch(*candidate, true, instant, interrupt);
            break;
        }
    }
    // Counts every pass, even one that switched nothing, since IsInitialized depends on the number
    // of passes.
    ++_refreshCount;
}

}  // namespace bfn::pavilion
