#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "sdk/ads/core/ad_info.h"

namespace bfn {

// One JSON message from an ad plug-in, and the reading every provider that
// talks to a plug-in shares: the info records it carries, the events it
// raises and the show it ends.
struct PluginMessage {
    // How a member an info record must have is read.
    enum class Required {
        Text,     // it must hold text
        Present,  // it must be there; it reads empty unless it holds text
    };

    // The member's text, read by the rule; throws when it breaks the rule.
    static std::string RequiredMember(const engine::Json& payload, const char* key, Required rule);

    // Throws unless the text is a JSON object with a text "action".
    static PluginMessage Parse(const std::string& json);

    // "adunit_id" and "network_name" are required; "creative_id" reads
    // "null" and "revenue" -1 when absent. Throws for a missing or, per the
    // rule, mistyped required member and for a mistyped optional one.
    static AdInfo ConvertAdInfo(const engine::Json& payload, Required rule);
    // "adunit_id" is required; "error_message" is empty unless text.
    static ErrorInfo ConvertErrorInfo(const engine::Json& payload, Required rule);
    // The failure a plug-in call that threw stands for.
    static ErrorInfo CallFailure(const std::string& adUnitId, const std::exception& error);

    // Raises the event with the message converted. Nobody listening: the
    // message is not even read. A throw from the conversion or a listener
    // goes to the engine's log as "<logPrefix> <action>".
    template <typename Info, typename Convert>
    static void Raise(engine::Event<const Info&>& event, const engine::Json& message, Convert convert,
                      const std::string& logPrefix) {
        if (!event.HasHandlers()) return;
        try {
            const Info info = convert(message);
            event.Raise(info);
        } catch (const std::exception& e) {
            engine::Log::Exception(e, logPrefix + " " + message.value("action", std::string()));
        }
    }

    // Raises the event; a listener's throw goes to the engine's log with
    // the context.
    template <typename Info>
    static void RaiseLogged(engine::Event<const Info&>& event, const Info& info, const std::string& context) {
        try {
            event.Raise(info);
        } catch (const std::exception& e) {
            engine::Log::Exception(e, context);
        }
    }

    // Runs the show callback held in the slot once: the slot is emptied
    // first, so a callback that starts the next show keeps it. A throw goes
    // to the engine's log with the context.
    template <typename Callback, typename... Args>
    static void CompleteShow(Callback& slot, const std::string& context, Args&&... args) {
        Callback done = std::move(slot);
        slot = nullptr;
        if (!done) return;
        try {
            done(std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            engine::Log::Exception(e, context);
        }
    }

    engine::Json body;
    std::string action;
};

}  // namespace bfn
