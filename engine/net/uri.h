#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class UriFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A URI reference split into its RFC 3986 components. Scheme and host are
// lower-cased; bytes that may not appear in a URI (blanks, non-ASCII, and
// " < > \ ^ ` { | }) are percent-encoded on parsing so the text is always
// sendable; control characters and malformed "%" escapes are refused.
class Uri {
public:
    // Any reference, absolute or relative. Throws UriFormatError.
    static Uri Parse(std::string_view text);
    static std::optional<Uri> TryParse(std::string_view text);
    // A reference that has a scheme. Throws UriFormatError otherwise.
    static Uri ParseAbsolute(std::string_view text);

    bool IsAbsolute() const { return _scheme.has_value(); }
    std::string Scheme() const { return _scheme.value_or(""); }
    bool HasAuthority() const { return _authority.has_value(); }
    std::string Authority() const { return _authority.value_or(""); }
    const std::string& UserInfo() const { return _userInfo; }
    const std::string& Host() const { return _host; }
    std::optional<int> Port() const { return _port; }
    const std::string& Path() const { return _path; }
    bool HasQuery() const { return _query.has_value(); }
    std::string Query() const { return _query.value_or(""); }
    bool HasFragment() const { return _fragment.has_value(); }
    std::string Fragment() const { return _fragment.value_or(""); }

    // RFC 3986 section 5.2: the target of `reference` taken relative to this
    // base, which must be absolute (UriFormatError otherwise).
    Uri Resolve(const Uri& reference) const;
    Uri Resolve(std::string_view reference) const { return Resolve(Parse(reference)); }

    // The reference recomposed (RFC 3986 section 5.3).
    std::string ToString() const;
    // Scheme, authority and path: the reference without query and fragment.
    std::string WithoutQueryAndFragment() const;

    friend bool operator==(const Uri& a, const Uri& b) { return a.ToString() == b.ToString(); }

private:
    void SetAuthority(std::string authority);

    std::optional<std::string> _scheme;
    std::optional<std::string> _authority;
    std::string _userInfo;
    std::string _host;
    std::optional<int> _port;
    std::string _path;
    std::optional<std::string> _query;
    std::optional<std::string> _fragment;
};

}  // namespace engine
