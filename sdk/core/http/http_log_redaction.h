#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bfn {

// Keeps secrets out of the HTTP layer's logs, which anyone with the device's
// log can read: values of members or query parameters whose names speak of a
// token, key, signature, password, secret or credentials are written as
// "***". Text with nothing to hide comes back unchanged, byte for byte.
struct HttpLogRedaction {
    static constexpr const char* Mask = "***";

    // Names compared without letter case and without "_", "-", "." or blanks,
    // so "push_token", "PushToken" and "api-key" all count.
    static bool IsSecretName(std::string_view name);

    // Stands for a body nested too deep to be rewritten that holds a secret.
    static constexpr const char* DeepBodyWithSecrets = "(body nested too deep to mask its secrets; not logged)";

    // A JSON body with every secret member's value masked, at any depth. A
    // body that is not JSON cannot be told apart and is returned unchanged.
    // One nested deeper than the JSON reader takes (engine::kMaxJsonDepth) is returned unchanged when it
    // holds no secret, else as DeepBodyWithSecrets; nothing recurses per
    // level, so no depth overflows the stack.
    static std::string RedactBody(std::string_view body);
    // The same, also masking members named as one of `extraSecretNames`
    // (compared as IsSecretName compares): names a protocol uses for an
    // identifier that no general rule could know to be private.
    static std::string RedactBody(std::string_view body, std::span<const std::string_view> extraSecretNames);

    // A path whose query parameters with secret names have their values
    // masked ("/session?token=***&id=7").
    static std::string RedactQuery(std::string_view path);
};

}  // namespace bfn
