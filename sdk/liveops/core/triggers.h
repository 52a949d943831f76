#pragma once

#include <memory>
#include <string>

#include "engine/json/json.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace bfn::liveops {

// A named event the app reports to the live-ops server.
class ILiveOpsTrigger {
public:
    virtual ~ILiveOpsTrigger() = default;
    virtual const std::string& Name() const = 0;
    // An object of arguments, or null for a trigger without any.
    virtual const engine::Json& Arguments() const = 0;
};

class BaseTrigger : public ILiveOpsTrigger {
public:
    BaseTrigger(std::string name, bool hasArguments)
        : name(std::move(name)), arguments(hasArguments ? engine::Json::object() : engine::Json()) {}

    const std::string& Name() const override { return name; }
    const engine::Json& Arguments() const override { return arguments; }

protected:
    std::string name;
    engine::Json arguments;
};

// The caller's handle on a queued trigger: its task completes once a
// server answer has confirmed the trigger, and in no other way.
class TriggerRequest {
public:
    engine::Task<bool> Task() const { return Tcs.GetTask(); }

    engine::TaskCompletionSource<bool> Tcs;
};

}  // namespace bfn::liveops
