#include "sdk/core/http/http_log_redaction.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
#include <vector>

#include "engine/json/json_text.h"
#include "engine/net/url_encoding.h"

namespace bfn {

namespace {

std::string Normalized(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == ' ') continue;
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The names every body hides, and those one caller adds for its own
// protocol (compared as normalised names, exactly).
struct SecretNames {
    std::span<const std::string_view> extra;

    bool Contains(std::string_view name) const {
        if (HttpLogRedaction::IsSecretName(name)) return true;
        if (extra.empty()) return false;
        const std::string normalized = Normalized(name);
        return std::any_of(extra.begin(), extra.end(),
                           [&](std::string_view secret) { return Normalized(secret) == normalized; });
    }
};

// Masks in place; true when anything was masked.
bool Redact(engine::Json& json, const SecretNames& secrets) {
    bool changed = false;
    if (json.is_object()) {
        for (auto& [name, value] : json.items()) {
            if (secrets.Contains(name) && !value.is_null()) {
                value = HttpLogRedaction::Mask;
                changed = true;
            } else {
                changed = Redact(value, secrets) || changed;
            }
        }
    } else if (json.is_array()) {
        for (auto& element : json) changed = Redact(element, secrets) || changed;
    }
    return changed;
}

// Deeper than this, a body is walked without recursion and never
// re-serialised (serialising recurses once per level): a hostile answer
// nested 100,000 deep must not overflow the stack of whoever logs it.
constexpr std::size_t kMaxRecursiveDepth = 256;

// How deep arrays and objects nest in the text, strings skipped.
std::size_t NestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Whether any member at any depth has a secret name and a value, walked
// with a stack of its own.
bool HoldsSecret(const engine::Json& root, const SecretNames& secrets) {
    std::vector<const engine::Json*> pending{&root};
    while (!pending.empty()) {
        const engine::Json* json = pending.back();
        pending.pop_back();
        if (json->is_object()) {
            for (const auto& [name, value] : json->items()) {
                if (secrets.Contains(name) && !value.is_null()) return true;
                if (value.is_structured()) pending.push_back(&value);
            }
        } else if (json->is_array()) {
            for (const auto& element : *json)
                if (element.is_structured()) pending.push_back(&element);
        }
    }
    return false;
}

}  // namespace

bool HttpLogRedaction::IsSecretName(std::string_view name) {
    // "jwt": the signed chest and purchase intents ("chest_jwt", "intent_jwt").
    static constexpr std::array<std::string_view, 8> kContained = {"token",     "password",   "passwd",        "secret",
                                                                   "signature", "credential", "authorization", "jwt"};
    const std::string normalized = Normalized(name);
    for (const auto part : kContained)
        if (normalized.find(part) != std::string::npos) return true;
    // "key", "apikey", "signaturekey", but not "keyboard" or "keyframe".
    return EndsWith(normalized, "key") || EndsWith(normalized, "keys");
}

std::string HttpLogRedaction::RedactBody(std::string_view body) { return RedactBody(body, {}); }

std::string HttpLogRedaction::RedactBody(std::string_view body, std::span<const std::string_view> extraSecretNames) {
    const SecretNames secrets{extraSecretNames};
    if (engine::IsBlankJsonText(body)) return std::string(body);
    const bool deep = NestingDepth(body) > kMaxRecursiveDepth;
    engine::Json json;
    try {
        json = engine::ParseJson(body);
    } catch (const std::exception&) {
        return std::string(body);
    }
    if (deep) return HoldsSecret(json, secrets) ? std::string(DeepBodyWithSecrets) : std::string(body);
    if (!Redact(json, secrets)) return std::string(body);
    return engine::DumpJson(json);
}

std::string HttpLogRedaction::RedactQuery(std::string_view path) {
    const auto question = path.find('?');
    if (question == std::string_view::npos) return std::string(path);
    const auto hash = path.find('#', question);
    const std::string_view query = path.substr(question + 1, hash == std::string_view::npos ? std::string_view::npos
                                                                                           : hash - question - 1);
    std::string out(path.substr(0, question + 1));
    std::size_t start = 0;
    while (true) {
        const auto amp = query.find('&', start);
        const std::string_view pair = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        const auto equals = pair.find('=');
        if (equals != std::string_view::npos && IsSecretName(engine::FormUrlDecode(pair.substr(0, equals)))) {
            out += pair.substr(0, equals + 1);
            out += Mask;
        } else {
            out += pair;
        }
        if (amp == std::string_view::npos) break;
        out += '&';
        start = amp + 1;
    }
    if (hash != std::string_view::npos) out += path.substr(hash);
    return out;
}

}  // namespace bfn
