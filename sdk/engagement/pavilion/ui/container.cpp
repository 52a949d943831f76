/*
 * Drives three child lists: one to initialise, one to tick and one to switch interactivity.
 * SetInteractive gives each call its own counting record, to which the children's start and
 * completion events add; the container raises its own event when a count reaches the total. The
 * container holds the current record, so a newer call drops the older one together with its
 * listeners.
 */
#include "sdk/engagement/pavilion/ui/container.h"

#include <algorithm>

namespace bfn::pavilion {

namespace {

void RemoveFirst(std::vector<engine::Ref<VisualComponent>>& list, const VisualComponent* child) {
    const auto found = std::find_if(list.begin(), list.end(), [child](const auto& ref) { return ref == child; });
    if (found != list.end()) list.erase(found);
}

bool Holds(const std::vector<engine::Ref<VisualComponent>>& list, const VisualComponent* child) {
    return std::any_of(list.begin(), list.end(), [child](const auto& ref) { return ref == child; });
}

}  // namespace

void Container::Initialize() {
    VisualComponent::Initialize();
    // Goes by index because a child's Initialize may call AddChild, which grows this list and
    // would invalidate iterators; children appended that way are reached too.
    for (std::size_t i = 0; i < initialisables.size(); ++i) {
        VisualComponent* child = initialisables[i].Get();
        if (child && !child->IsInitialized()) child->Initialize();
    }
    // Comes after the children: a Button passes its sequences' reports on only once initialised,
    // and the count waits for those.
    SetInteractive(true, true);
}

void Container::Tick(float deltaTime) {
    VisualComponent::Tick(deltaTime);
    // Children added or removed while they tick are seen from the next frame.
    _tickablesBuffer.clear();
    _tickablesBuffer.insert(_tickablesBuffer.end(), tickables.begin(), tickables.end());
    for (const auto& child : _tickablesBuffer)
        if (VisualComponent* component = child.Get()) component->Tick(deltaTime);
}

void Container::SetInteractive(bool interactive, bool instant) {
    // Children that are gone would never report: only the live ones count.
    std::vector<IInteractive*> children;
    for (const auto& ref : interactives)
        if (auto* child = dynamic_cast<IInteractive*>(ref.Get())) children.push_back(child);
    auto change = std::make_shared<InteractiveChange>();
    change->interactive = interactive;
    // Fixed before the first child starts: of two children, one that finishes inside its own call
    // brings the count to 1, not 2, so nothing is reported early.
    change->total = static_cast<int>(children.size());
    _change = change;  // the previous change's listeners go with it
    _isInteractive = interactive;
    if (change->total == 0) {
        SetInteractiveStart.Raise(this, interactive);
        SetInteractiveComplete.Raise(this, interactive);
        return;
    }
    // Sized first: each listener finds its own subscription by position.
    change->listeners.resize(2 * children.size());
    const std::weak_ptr<InteractiveChange> weak = change;
    // Child i has slots 2i and 2i + 1: three children need six, and the second uses 2 and 3. Both
    // are filled before its SetInteractive, which may raise both events before it returns.
    for (std::size_t i = 0; i < children.size(); ++i) {
        IInteractive* child = children[i];
        change->listeners[2 * i] = child->SetInteractiveStart.Add([this, weak, i](IInteractive*, bool) {
            const auto counting = weak.lock();
            if (!counting) return;
            // Lets a child count once per change, whatever it raises later.
            counting->listeners[2 * i].Reset();
            if (++counting->started == counting->total) SetInteractiveStart.Raise(this, counting->interactive);
        });
        change->listeners[2 * i + 1] = child->SetInteractiveComplete.Add([this, weak, i](IInteractive*, bool) {
            const auto counting = weak.lock();
            if (!counting) return;
            counting->listeners[2 * i + 1].Reset();
            if (++counting->completed == counting->total) SetInteractiveComplete.Raise(this, counting->interactive);
        });
        child->SetInteractive(interactive, instant);
    }
}

void Container::AddChild(VisualComponent* child) {
    if (!child) return;
    initialisables.emplace_back(child);
    if (!child->IsInitialized()) child->Initialize();
    // Listed for ticking only after it is initialised.
    tickables.emplace_back(child);
    if (dynamic_cast<IInteractive*>(child)) interactives.emplace_back(child);
}

// Takes one entry from each list, so a child added twice stays until it is removed twice.
void Container::RemoveChild(VisualComponent* child) {
    RemoveFirst(initialisables, child);
    RemoveFirst(tickables, child);
    if (dynamic_cast<IInteractive*>(child)) RemoveFirst(interactives, child);
}

bool Container::ContainsChild(const VisualComponent* child) const {
    return Holds(initialisables, child) || Holds(tickables, child) || Holds(interactives, child);
}

}  // namespace bfn::pavilion
