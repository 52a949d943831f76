/*
 * Splits URI text into scheme, authority, path, query and fragment, resolves references against a
 * base, and joins the parts again. Parse first cleans the whole text, then cuts pieces off from
 * the front and the back until the path is left. Optional parts keep "absent" apart from "present
 * but empty", and both Resolve and ToString depend on that difference. Malformed text raises
 * UriFormatError, which TryParse turns into an empty result.
 */
#include "engine/net/uri.h"

#include <cctype>

namespace engine {

namespace {

// The cast matters: isxdigit is undefined for negative values, which a plain char can hold.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsValidScheme(std::string_view s) {
    if (s.empty() || !IsAlpha(s[0])) return false;
    for (char c : s)
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

// Changes ASCII letters only, whatever the locale; other bytes pass through.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
    return out;
}

// Refuses control characters and broken escapes; percent-encodes the bytes
// that are merely not allowed in a URI.
std::string Clean(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F) throw UriFormatError("URI contains a control character");
        if (b == '%') {
            // Two characters must follow the '%': "%4" is refused, "%41" passes.
            if (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2]))
                throw UriFormatError("URI contains a malformed percent escape");
            // Copied whole and not decoded, so "%20" does not become "%2520" and an escaped slash
            // never turns into a path separator.
            out += text.substr(i, 3);
            i += 2;
            continue;
        }
        const bool unsafe = b >= 0x80 || b == ' ' || b == '"' || b == '<' || b == '>' || b == '\\' ||
                            b == '^' || b == '`' || b == '{' || b == '|' || b == '}';
        if (unsafe) {
            out += '%';
            // One hex digit per half byte: a space, 0x20, becomes "%20".
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

// RFC 3986 section 5.2.4.
std::string RemoveDotSegments(std::string_view input) {
    // Every branch shortens the input, so the loop ends. "/a/b/../c" first moves "/a" and "/b" to
    // the output; "/../c" then shrinks to "/c" and takes "/b" back off, which leaves "/a/c".
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            if (input == "/..") {
                input = "/";
            } else {
                input.remove_prefix(3);
            }
            // Drops the last segment together with its slash. With nothing left to drop the output
            // just stays empty, so extra ".." cannot climb above the root.
            const auto slash = output.rfind('/');
            output.erase(slash == std::string::npos ? 0 : slash);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // Moves one segment along with its leading slash, up to but not including the next
            // slash.
            const std::size_t start = input.front() == '/' ? 1 : 0;
            const std::size_t next = input.find('/', start);
            const std::size_t length = next == std::string_view::npos ? input.size() : next;
            output.append(input.substr(0, length));
            input.remove_prefix(length);
        }
    }
    return output;
}

}  // namespace

void Uri::SetAuthority(std::string authority) {
    std::string_view rest = authority;
    // The last '@' ends the user info, so an earlier one stays part of it.
    const auto at = rest.rfind('@');
    if (at != std::string_view::npos) {
        _userInfo = std::string(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    std::string_view host = rest;
    std::optional<std::string_view> port;
    // A bracketed literal holds colons of its own, so the port is looked for after the ']'.
    // "[::1]:8080" gives host "[::1]", brackets included, and port 8080.
    if (rest.starts_with('[')) {
        const auto close = rest.find(']');
        if (close == std::string_view::npos) throw UriFormatError("URI has an unclosed IP literal");
        host = rest.substr(0, close + 1);
        const std::string_view after = rest.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') throw UriFormatError("URI has text after its IP literal");
            port = after.substr(1);
        }
    } else if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
    }
    // An empty port, as in "host:", is accepted and leaves _port unset, though the colon stays in
    // the authority text.
    if (port && !port->empty()) {
        int value = 0;
        for (char c : *port) {
            if (!IsDigit(c)) throw UriFormatError("URI port is not a number");
            value = value * 10 + (c - '0');
            // Checked after each digit, so value cannot overflow however long the digits run.
            if (value > 65535) throw UriFormatError("URI port is out of range");
        }
        _port = value;
    }
    _host = Lower(host);
    // Rebuilt from the parts so that the authority holds the lower-case host; user info and port
    // digits stay as written.
    std::string text = at != std::string_view::npos ? _userInfo + "@" : std::string();
    text += _host;
    if (port) text += ":" + std::string(*port);
    _authority = std::move(text);
}

Uri Uri::Parse(std::string_view text) {
    const std::string clean = Clean(text);
    std::string_view rest = clean;
    Uri uri;
    if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
        const auto firstDelimiter = rest.find_first_of("/?#");
        // A colon marks a scheme only if it comes before any '/', '?' or '#': "a/b:c" is a
        // relative path. "localhost:80" therefore reads as scheme "localhost" with path "80".
        if (firstDelimiter == std::string_view::npos || colon < firstDelimiter) {
            const std::string_view scheme = rest.substr(0, colon);
            if (!IsValidScheme(scheme))
                throw UriFormatError("URI scheme is not valid: \"" + std::string(scheme) + "\"");
            uri._scheme = Lower(scheme);
            rest.remove_prefix(colon + 1);
        }
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto end = rest.find_first_of("/?#");
        const std::size_t length = end == std::string_view::npos ? rest.size() : end;
        uri.SetAuthority(std::string(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    // The fragment goes first because it may contain a '?': "p?a#b?c" gives path "p", query "a"
    // and fragment "b?c".
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        uri._fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        uri._query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    uri._path = std::string(rest);
    return uri;
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const UriFormatError&) {
        // Only format errors become an empty result; other exceptions pass through.
        return std::nullopt;
    }
}

// Parse accepts relative references as well, so callers that need a full address come here.
Uri Uri::ParseAbsolute(std::string_view text) {
    Uri uri = Parse(text);
    if (!uri.IsAbsolute()) throw UriFormatError("URI is not absolute: \"" + std::string(text) + "\"");
    return uri;
}

Uri Uri::Resolve(const Uri& r) const {
    if (!IsAbsolute()) throw UriFormatError("a base URI must be absolute");
    Uri t;
    if (r._scheme) {
        // A reference with its own scheme takes nothing from the base.
        t = r;
        t._path = RemoveDotSegments(r._path);
        return t;
    }
    t._scheme = _scheme;
    if (r._authority) {
        t._authority = r._authority;
        t._userInfo = r._userInfo;
        t._host = r._host;
        t._port = r._port;
        t._path = RemoveDotSegments(r._path);
        t._query = r._query;
    } else {
        t._authority = _authority;
        t._userInfo = _userInfo;
        t._host = _host;
        t._port = _port;
        // An empty path means the same document: "?y" replaces the query, and a bare "#z" keeps
        // the base's. Once the reference has a path, the base's query is dropped.
        if (r._path.empty()) {
            t._path = _path;
            t._query = r._query ? r._query : _query;
        } else {
            if (r._path.front() == '/') {
                t._path = RemoveDotSegments(r._path);
            } else {
                // Merge (section 5.2.3): the reference replaces the base's last segment.
                std::string merged;
                // Without the added slash, the path would run straight on from the host.
                if (_authority && _path.empty()) {
                    merged = "/" + r._path;
                } else {
                    // Base path "/a/b" with "../c" merges to "/a/../c", which reduces to "/c". A
                    // base path without a slash is replaced entirely.
                    const auto slash = _path.rfind('/');
                    merged = (slash == std::string::npos ? std::string() : _path.substr(0, slash + 1)) + r._path;
                }
                t._path = RemoveDotSegments(merged);
            }
            t._query = r._query;
        }
    }
    // The base's fragment is never inherited, even by an empty reference.
    t._fragment = r._fragment;
    return t;
}

std::string Uri::WithoutQueryAndFragment() const {
    std::string out;
    if (_scheme) out += *_scheme + ":";
    if (_authority) out += "//" + *_authority;
    out += _path;
    return out;
}

// Tests presence, not content, so "p?" keeps its question mark. The result is the cleaned text,
// with scheme and host in lower case.
std::string Uri::ToString() const {
    std::string out = WithoutQueryAndFragment();
    if (_query) out += "?" + *_query;
    if (_fragment) out += "#" + *_fragment;
    return out;
}

}  // namespace engine
