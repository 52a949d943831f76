/*
 * Keeps a shared list of started coroutines and moves each from wait to wait. Start takes over the
 * coroutine, lists it and runs it to its first suspension; afterwards the three Resume...Waits
 * passes read the phase stored in its promise and resume it when that wait is over. A routine that
 * ends goes through Finish, which destroys the coroutine and hands control back to the routine
 * waiting for it. Stop ends a routine and its nested ones without waking the outer one. Finished
 * entries stay listed until a pass compacts the list.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::vector<std::shared_ptr<RoutineEntry>> RoutineScheduler::_entries;

namespace {
const bool kReset = ResetRegistry::Register([] { RoutineScheduler::Clear(); });
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Start(Behaviour& owner, Routine routine,
                                                      const std::shared_ptr<RoutineEntry>& outer) {
    (void)kReset;
    // Release empties the parameter, so its destructor no longer destroys the coroutine; the entry
    // is responsible from here on.
    auto handle = routine.Release();
    if (!handle) return nullptr;
    auto entry = std::make_shared<RoutineEntry>();
    entry->id = ++_nextId;
    entry->owner = &owner;
    entry->handle = handle;
    entry->outer = outer;
    // Set before the first resume, because the body already runs inside the Resume call below.
    handle.promise().self = entry.get();
    _entries.push_back(entry);
    // A routine that never waits is already finished when its entry is returned.
    Resume(entry);
    return entry;
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Find(const RoutineEntry* raw) {
    if (!raw) return nullptr;
    for (const auto& e : _entries)
        if (e.get() == raw) return e;
    return nullptr;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& entry) {
    // Resuming a coroutine that is not suspended is undefined, so a call for a routine already on
    // the stack does nothing.
    if (entry->finished || entry->running || !entry->handle) return;
    auto& promise = entry->handle.promise();
    // Cleared before the resume, so whatever stands here afterwards belongs to the wait reached in
    // this run.
    promise.phase = RoutineWaitPhase::None;
    promise.ready = nullptr;
    entry->running = true;
    entry->handle.resume();
    entry->running = false;
    if (promise.error) {
        const auto* owner = entry->owner.Get();
        const std::string where = owner && owner->sceneObject()
                                      ? "Routine on \"" + owner->sceneObject()->name() + "\""
                                      : std::string("Routine");
        // Must come before Finish, which destroys the coroutine and with it the promise that holds
        // the error.
        Log::Exception(promise.error, where);
        Finish(entry);
        return;
    }
    if (entry->finished) {  // stopped while it ran
        entry->handle.destroy();
        entry->handle = {};
        return;
    }
    if (entry->handle.done()) Finish(entry);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineEntry>& entry) {
    entry->finished = true;
    if (entry->handle && !entry->running) {
        entry->handle.destroy();
        entry->handle = {};
    }
    // The outer routine goes on in the same step its nested routine ended in.
    if (auto outer = entry->outer.lock(); outer && !outer->finished && outer->inner.lock() == entry) {
        // Unlinked before the outer one runs on, so it starts its next stretch without a link to
        // the ended routine.
        outer->inner.reset();
        if (outer->owner) Resume(outer);
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineEntry>& entry) {
    if (!entry || entry->finished) return;
    // Marked before the recursion. Finish is not used here, so a waiting outer routine goes on
    // only when ResumeFrameWaits finds its inner one finished.
    entry->finished = true;
    if (auto inner = entry->inner.lock()) Stop(inner);
    if (!entry->running && entry->handle) {
        entry->handle.destroy();
        entry->handle = {};
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    // Destroying a coroutine runs the destructors of its locals, which may start or stop routines;
    // the copy keeps the iteration and the entries valid.
    const auto snapshot = _entries;
    for (const auto& e : snapshot) {
        if (e->finished) continue;
        const Behaviour* o = e->owner.Get();
        // Entries whose owner no longer resolves are stopped too, whichever behaviour was asked
        // for.
        if (o == nullptr || o == &owner) Stop(e);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    // Routines started during the pass are appended to the list but not to this copy, so they are
    // first looked at in a later pass.
    const auto snapshot = _entries;
    for (const auto& e : snapshot) {
        if (e->finished || e->running) continue;
        Behaviour* owner = e->owner.Get();
        // An inactive owner ends the routine for good; reactivating the object does not bring it
        // back.
        if (!owner || !owner->sceneObject() || !owner->sceneObject()->activeInHierarchy()) {
            Stop(e);
            continue;
        }
        auto& promise = e->handle.promise();
        if (promise.phase == RoutineWaitPhase::Frame && (!promise.ready || promise.ready())) {
            Resume(e);
        } else if (promise.phase == RoutineWaitPhase::Child) {
            const auto inner = e->inner.lock();
            if (!inner || inner->finished) Resume(e);  // the nested routine was stopped
        }
    }
    Compact();
}

void RoutineScheduler::ResumeFixedStepWaits() {
    const auto snapshot = _entries;
    for (const auto& e : snapshot) {
        // A routine without an owner is only skipped here; the frame pass is what stops it.
        if (e->finished || e->running || !e->owner) continue;
        auto& promise = e->handle.promise();
        // With readyFixedStep at 8, a pass at count 7 leaves the routine waiting and the pass at
        // count 8 resumes it.
        if (promise.phase == RoutineWaitPhase::FixedStep && fixedStepCount >= promise.readyFixedStep) Resume(e);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    const auto snapshot = _entries;
    for (const auto& e : snapshot) {
        if (e->finished || e->running || !e->owner) continue;
        auto& promise = e->handle.promise();
        if (promise.phase == RoutineWaitPhase::EndOfFrame && Time::frameCount >= promise.readyFrame) Resume(e);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // An entry still on the stack is kept, even if stopped, until a pass after it has suspended.
    std::erase_if(_entries, [](const auto& e) { return e->finished && !e->running; });
}

std::size_t RoutineScheduler::ActiveCount() {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->finished; }));
}

void RoutineScheduler::Clear() {
    // The list is emptied before any coroutine is destroyed, so destructors that reach the
    // scheduler cannot alter the vector being walked. Ids are not reset and go on counting.
    auto entries = std::move(_entries);
    _entries.clear();
    for (auto& e : entries) {
        e->finished = true;
        if (e->handle && !e->running) {
            e->handle.destroy();
            e->handle = {};
        }
    }
    fixedStepCount = 0;
    pastEndOfFrameStep = false;
}

}  // namespace engine
