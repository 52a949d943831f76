#pragma once

#include <exception>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace bfn::flow::test {

// What flow views are to their states: an interface of a component.
class IBadgeView {
public:
    virtual ~IBadgeView() = default;
    virtual int Stars() const = 0;
};

class Badge : public engine::Behaviour, public IBadgeView {
public:
    int stars = 3;
    int Stars() const override { return stars; }
};

// A data asset: an engine object that is no template.
class Palette : public engine::Object {
public:
    std::string colour = "teal";
};

// The message a faulted task failed with; empty when it did not fault.
template <typename T>
std::string FailureOf(const engine::Task<T>& task) {
    if (!task.IsFaulted()) return {};
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace bfn::flow::test
