#pragma once

#include <memory>

namespace lexiburst {

// A record that can hand out an independent copy of itself: what a worker
// thread serialises while the main thread goes on changing the original.
template <typename T>
class IDeepCopyable {
public:
    virtual ~IDeepCopyable() = default;
    // Shares nothing mutable with this record.
    virtual std::shared_ptr<T> DeepCopy() const = 0;
};

}  // namespace lexiburst
