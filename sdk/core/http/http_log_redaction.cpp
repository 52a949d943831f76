#include "sdk/core/http/http_log_redaction.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <span>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/json_text.h"
#include "engine/net/url_encoding.h"
#include "engine/text/text_lines.h"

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

// Deeper than the JSON reader takes, a body is never built as a value (the
// reader refuses it, and building, copying and writing it recurse once per
// level): its events are read one by one to learn whether it holds a secret.
class SecretFinder final : public nlohmann::json_sax<engine::Json> {
public:
    explicit SecretFinder(const SecretNames& secrets) : _secrets(secrets) {}

    bool found = false;

    bool null() override { return Value(false); }
    bool boolean(bool) override { return Value(true); }
    bool number_integer(number_integer_t) override { return Value(true); }
    bool number_unsigned(number_unsigned_t) override { return Value(true); }
    bool number_float(number_float_t, const string_t&) override { return Value(true); }
    bool string(string_t&) override { return Value(true); }
    bool binary(binary_t&) override { return Value(true); }
    bool start_object(std::size_t) override { return Value(true); }
    bool key(string_t& name) override {
        _secretKey = _secrets.Contains(name);
        return true;
    }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return Value(true); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        _malformed = true;
        return false;
    }
    bool Malformed() const { return _malformed; }

private:
    // A member's value follows its key at once; stopping at the first
    // secret found saves reading the rest.
    bool Value(bool present) {
        if (std::exchange(_secretKey, false) && present) found = true;
        return !found;
    }
    const SecretNames& _secrets;
    bool _secretKey = false;
    bool _malformed = false;
};

// Nothing when the text is not JSON.
std::optional<bool> DeepBodyHoldsSecret(std::string_view body, const SecretNames& secrets) {
    SecretFinder finder(secrets);
    engine::Json::sax_parse(body.begin(), body.end(), &finder, nlohmann::json::input_format_t::json, true, true);
    if (finder.found) return true;
    if (finder.Malformed()) return std::nullopt;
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
    if (engine::JsonNestingDepth(engine::StripUtf8Bom(body)) > engine::kMaxJsonDepth) {
        const auto secret = DeepBodyHoldsSecret(engine::StripUtf8Bom(body), secrets);
        return secret.value_or(false) ? std::string(DeepBodyWithSecrets) : std::string(body);
    }
    engine::Json json;
    try {
        json = engine::ParseJson(body);
    } catch (const std::exception&) {
        return std::string(body);
    }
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
