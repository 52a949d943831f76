#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace bfn {

// On the object the Android plug-in sends its answers to by message:
// "OnSuccess" with the result text, "OnError" with any text.
class AdvertisingIdPluginCallback : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "AdvertisingIdPluginCallback";

    engine::Event<const std::string&> Success;
    engine::Event<const std::string&> Error;

    void Awake() override;
    void OnSuccess(const std::string& text) { Success.Raise(text); }
    void OnError(const std::string& text) { Error.Raise(text); }
};

}  // namespace bfn
