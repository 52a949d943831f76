#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/platform_plugins.h"

namespace bfn_test {

// A native network plug-in in the shape the native provider drives: a class
// whose objects are configured with a callback object name and a receiver,
// answer "isInitialized" as the test says, and hand out ad unit objects that
// record their calls. Shared state, so the test reads what the provider did.
struct FakeNativePlugin {
    struct State {
        std::mutex mutex;
        // "isInitialized" answers false this many times, then true.
        int notInitializedAnswers = 0;
        int isInitializedCalls = 0;
        std::vector<std::string> configuredNames;
        engine::PluginObjectPtr receiver;
        std::map<std::string, int> unitLookups;
        // "<unit> <method> <kind>:<value> ..." per call on a unit object.
        std::vector<std::string> unitCalls;
        bool showThrows = false;
        // "getInterstitialAdUnit" answers null.
        bool noUnits = false;
    };

    static std::string Describe(const engine::PluginValue& value) {
        std::string text(engine::PluginValueKindName(value));
        if (const auto* f = std::get_if<float>(&value)) text += ":" + std::to_string(*f);
        if (const auto* b = std::get_if<bool>(&value)) text += *b ? ":true" : ":false";
        if (const auto* s = std::get_if<std::string>(&value)) text += ":" + *s;
        return text;
    }

    static std::shared_ptr<State> Register(const std::string& className) {
        auto state = std::make_shared<State>();
        engine::PluginClass definition;
        definition.Constructor([state, className](const engine::PluginArgs&) {
            auto provider = std::make_shared<engine::PluginObject>(className);
            provider->Method("configure", [state](const engine::PluginArgs& args) -> engine::PluginValue {
                std::lock_guard lock(state->mutex);
                state->configuredNames.push_back(std::get<std::string>(args.at(0)));
                state->receiver = std::get<engine::PluginObjectPtr>(args.at(1));
                return {};
            });
            provider->Method("isInitialized", [state](const engine::PluginArgs&) -> engine::PluginValue {
                std::lock_guard lock(state->mutex);
                ++state->isInitializedCalls;
                if (state->notInitializedAnswers > 0) {
                    --state->notInitializedAnswers;
                    return false;
                }
                return true;
            });
            provider->Method("getInterstitialAdUnit", [state](const engine::PluginArgs& args) -> engine::PluginValue {
                const std::string id = std::get<std::string>(args.at(0));
                {
                    std::lock_guard lock(state->mutex);
                    ++state->unitLookups[id];
                    if (state->noUnits) return {};
                }
                auto unit = std::make_shared<engine::PluginObject>("AdUnit");
                const auto record = [state, id](const char* method) {
                    return [state, id, method](const engine::PluginArgs& callArgs) -> engine::PluginValue {
                        std::lock_guard lock(state->mutex);
                        if (std::string(method) == "show" && state->showThrows)
                            throw engine::PluginError("the plug-in cannot show");
                        std::string call = id + " " + method;
                        for (const auto& arg : callArgs) call += " " + Describe(arg);
                        state->unitCalls.push_back(call);
                        return {};
                    };
                };
                unit->Method("requestWithCpmFloor", record("requestWithCpmFloor"));
                unit->Method("show", record("show"));
                return unit;
            });
            return provider;
        });
        engine::PlatformPlugins::RegisterClass(className, std::move(definition));
        return state;
    }
};

}  // namespace bfn_test
