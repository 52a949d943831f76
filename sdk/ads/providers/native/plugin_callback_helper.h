#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace bfn {

// On the scene object an ad plug-in sends its messages to, by the method
// "MessageFromNative".
class PluginCallbackHelper : public engine::Behaviour {
public:
    static constexpr const char* MessageFromNativeMethod = "MessageFromNative";

    std::function<void(const std::string&)> Callback;

    void Awake() override;
    void MessageFromNative(const std::string& param) {
        if (Callback) Callback(param);
    }
};

}  // namespace bfn
