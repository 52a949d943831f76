#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace engine::detail {

// What the task system knows about one suspended-or-running task coroutine.
// Continuations hold the link, never the bare handle, so a frame destroyed by
// a reset is never resumed; the epoch names one suspension, so a resumption
// that arrives late can never resume the frame at a later suspension point.
struct FrameLink {
    std::coroutine_handle<> handle;
    std::atomic<bool> alive{true};
    std::atomic<std::uint64_t> epoch{0};
    std::list<FrameLink*>::iterator position;
    bool registered = false;
};

// Every live task coroutine frame. A frame frees itself when its body ends;
// one still suspended when the task system resets is destroyed here, so a
// coroutine waiting for something that never comes does not outlive a test.
struct CoroutineFrames {
    static std::shared_ptr<FrameLink> Register(std::coroutine_handle<> handle);
    static void Unregister(FrameLink& link);

    // Queues the frame's resumption on the main-thread queue. When the frame
    // is gone by then (or the epoch is stale), onDead runs instead.
    static void ResumeOnMainThread(std::shared_ptr<FrameLink> link, std::uint64_t epoch,
                                   std::function<void()> onDead = {});

    // Destroys every registered frame, newest first. Must not be called from
    // inside a task coroutine.
    static void DestroyAll();
    static std::size_t Count();
};

}  // namespace engine::detail
