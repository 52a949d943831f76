/*
 * Keeps a list of live coroutine frames, so that a reset can destroy those left over. A queued
 * resumption tests the link's alive flag and epoch before it touches the handle. Unregister and
 * DestroyAll both clear registered under the mutex, so a link leaves the list only once.
 */
#include "engine/tasks/coroutine_frames.h"

#include <mutex>

#include "engine/core/main_thread_queue.h"

namespace engine::detail {

namespace {

struct FrameStore {
    std::mutex mutex;
    std::list<FrameLink*> frames;
};

FrameStore& Store() {
    static FrameStore store;
    return store;
}

}  // namespace

std::shared_ptr<FrameLink> CoroutineFrames::Register(std::coroutine_handle<> handle) {
    auto link = std::make_shared<FrameLink>();
    link->handle = handle;
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    // A list iterator stays valid while other frames come and go, so Unregister erases without a
    // search.
    link->position = store.frames.insert(store.frames.end(), link.get());
    link->registered = true;
    return link;
}

void CoroutineFrames::Unregister(FrameLink& link) {
    link.alive.store(false);
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    // False when DestroyAll has popped the link, whose position is then no longer valid.
    if (!link.registered) return;
    store.frames.erase(link.position);
    link.registered = false;
}

void CoroutineFrames::ResumeOnMainThread(std::shared_ptr<FrameLink> link, std::uint64_t epoch,
                                         std::function<void()> onDead) {
    MainThreadQueue::Enqueue([link = std::move(link), epoch, onDead = std::move(onDead)] {
        // A resumption queued for epoch 1 does nothing to a frame that has since suspended again
        // at epoch 2.
        if (link->alive.load() && link->epoch.load() == epoch) {
            link->handle.resume();
        } else if (onDead) {
            onDead();
        }
    });
}

void CoroutineFrames::DestroyAll() {
    auto& store = Store();
    // The lock is dropped before destroy(), because the promise's destructor takes it again in
    // Unregister.
    for (;;) {
        FrameLink* newest = nullptr;
        {
            std::lock_guard lock(store.mutex);
            if (store.frames.empty()) return;
            newest = store.frames.back();
            store.frames.pop_back();
            newest->registered = false;
        }
        // The destroy may free the link (its promise held it), so nothing of
        // the link is touched after it.
        newest->alive.store(false);
        newest->handle.destroy();
    }
}

std::size_t CoroutineFrames::Count() {
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    return store.frames.size();
}

}  // namespace engine::detail
