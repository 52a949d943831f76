/*
 * Registers a plugin class whose instances answer from one shared State, which the test keeps hold
 * of to set answers and inspect calls. Register has to run before the code under test creates its
 * instance; creation then builds an object with a handler per method. Each handler first records
 * its call and then reads its answer from the State, so a value changed between two calls takes
 * effect on the second.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform_plugins.h"

namespace lexiburst::test {

// A scripted "com.brightfen.VersionedHapticHelper": answers as the script
// says and records every call with its arguments, arrays included.
struct ScriptedHapticPlugin {
    struct Call {
        std::string method;
        std::vector<std::int64_t> timings;
        std::vector<std::int32_t> amplitudes;
        std::int32_t number = 0;  // the type of "trigger", the id of "triggerShape"
    };
    struct State {
        bool vibrator = true;
        bool amplitude = true;
        std::string manufacturer = "Google";
        std::int32_t apiLevel = 33;
        std::int32_t nextShapeId = 1;
        // Counts newInstance calls, which do not appear in calls; all instances append to the same
        // list.
        int instances = 0;
        std::vector<Call> calls;
        std::vector<std::string> Methods() const {
            std::vector<std::string> methods;
            for (const auto& call : calls) methods.push_back(call.method);
            return methods;
        }
        std::vector<Call> CallsOf(const std::string& method) const {
            std::vector<Call> found;
            for (const auto& call : calls)
                if (call.method == method) found.push_back(call);
            return found;
        }
    };

    // Registers the class over `state`; `missing` leaves one method out.
    static void Register(const std::shared_ptr<State>& state, const std::string& missing = "") {
        engine::PluginClass helper;
        // The factory holds the shared pointer and its own copy of the method name, so both
        // outlive Register for as long as the class keeps this function.
        helper.StaticMethod("newInstance", [state, missing](const engine::PluginArgs&) -> engine::PluginValue {
            ++state->instances;
            auto object = std::make_shared<engine::PluginObject>("com.brightfen.VersionedHapticHelper");
            auto add = [&](const std::string& name, engine::PluginMethod method) {
                // A left-out method is never added to the object, so a lookup finds nothing there,
                // as opposed to a method that answers with a failure.
                if (name != missing) object->Method(name, std::move(method));
            };
            // Captures the state by value because the handlers copy this lambda and run after the
            // factory has returned.
            auto record = [state](const std::string& method, const engine::PluginArgs& args) {
                Call call{method, {}, {}, 0};
                // The argument count alone decides how a call is read: two are the timing and
                // amplitude arrays, one is a 32-bit number. Any other count leaves the arrays
                // empty and the number 0. An argument of another type makes std::get throw before
                // the call is recorded.
                if (args.size() == 2) {
                    call.timings = std::get<engine::PluginLongArray>(args[0]);
                    call.amplitudes = std::get<engine::PluginIntArray>(args[1]);
                } else if (args.size() == 1) {
                    call.number = std::get<std::int32_t>(args[0]);
                }
                state->calls.push_back(std::move(call));
            };
            add("hasVibrator", [state, record](const engine::PluginArgs& a) -> engine::PluginValue {
                record("hasVibrator", a);
                return state->vibrator;
            });
            add("hasAmplitudeControl", [state, record](const engine::PluginArgs& a) -> engine::PluginValue {
                record("hasAmplitudeControl", a);
                return state->amplitude;
            });
            add("getManufacturer", [state, record](const engine::PluginArgs& a) -> engine::PluginValue {
                record("getManufacturer", a);
                return state->manufacturer;
            });
            add("getApiLevel", [state, record](const engine::PluginArgs& a) -> engine::PluginValue {
                record("getApiLevel", a);
                return state->apiLevel;
            });
            add("registerShape", [state, record](const engine::PluginArgs& a) -> engine::PluginValue {
                record("registerShape", a);
                // Hands out the current id, then advances it: from the default, the first shape
                // gets 1 and the second 2. A later "triggerShape" call carries that id in its
                // number.
                return state->nextShapeId++;
            });
            for (const char* name : {"trigger", "triggerShape", "triggerRaw", "stopVibrating"})
                add(name, [record, name = std::string(name)](const engine::PluginArgs& a) -> engine::PluginValue {
                    // These four return no value, so the recorded call is their only effect.
                    record(name, a);
                    return std::monostate{};
                });
            return object;
        });
        engine::PlatformPlugins::RegisterClass("com.brightfen.VersionedHapticHelper", std::move(helper));
    }
};

}  // namespace lexiburst::test
