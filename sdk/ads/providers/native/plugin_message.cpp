/*
 * Reads plug-in JSON into a message and its info records. Parse comes first and guarantees an
 * object with a text action; the converters then pick members from the body and throw when a
 * required one breaks the caller's rule.
 */
#include "sdk/ads/providers/native/plugin_message.h"

#include <stdexcept>

#include "engine/json/json_text.h"

namespace bfn {

std::string PluginMessage::RequiredMember(const engine::Json& payload, const char* key, Required rule) {
    const auto it = payload.find(key);
    // For {"adunit_id": 7}, Present gives an empty string while Text throws; with no such member
    // both throw.
    if (rule == Required::Present) {
        if (it == payload.end()) throw std::runtime_error(std::string("the message has no \"") + key + "\"");
        return it->is_string() ? it->get<std::string>() : std::string();
    }
    if (it == payload.end() || !it->is_string())
        throw std::runtime_error(std::string("the message has no text \"") + key + "\"");
    return it->get<std::string>();
}

PluginMessage PluginMessage::Parse(const std::string& json) {
    PluginMessage message;
    message.body = engine::ParseJson(json);
    // Checked before the action lookup, since valid JSON such as an array or a number has no
    // members.
    if (!message.body.is_object()) throw std::runtime_error("not a JSON object");
    message.action = RequiredMember(message.body, "action", Required::Text);
    return message;
}

AdInfo PluginMessage::ConvertAdInfo(const engine::Json& payload, Required rule) {
    AdInfo info;
    info.AdUnitId = RequiredMember(payload, "adunit_id", rule);
    info.NetworkName = RequiredMember(payload, "network_name", rule);
    const auto creative = payload.find("creative_id");
    // An absent member and an explicit null both give the text "null". Revenue differs: absent
    // gives -1, but an explicit null throws because it is present and no number.
    if (creative == payload.end() || creative->is_null()) info.CreativeId = "null";
    else if (creative->is_string()) info.CreativeId = creative->get<std::string>();
    else throw std::runtime_error("the message's \"creative_id\" is no text");
    const auto revenue = payload.find("revenue");
    if (revenue == payload.end()) info.Revenue = -1.0;
    else if (revenue->is_number()) info.Revenue = revenue->get<double>();
    else throw std::runtime_error("the message's \"revenue\" is no number");
    return info;
}

ErrorInfo PluginMessage::ConvertErrorInfo(const engine::Json& payload, Required rule) {
    ErrorInfo error;
    error.AdUnit = RequiredMember(payload, "adunit_id", rule);
    const auto message = payload.find("error_message");
    // A missing or mistyped text leaves Message as it was constructed, so a failure is still
    // reported without its reason.
    if (message != payload.end() && message->is_string()) error.Message = message->get<std::string>();
    return error;
}

ErrorInfo PluginMessage::CallFailure(const std::string& adUnitId, const std::exception& error) {
    ErrorInfo info;
    info.AdUnit = adUnitId;
    info.Message = error.what();
    return info;
}

}  // namespace bfn
