/*
 * Decides by the text of an address alone whether a pack may be downloaded from it; no name is
 * looked up. Plain http needs the host cut out of the address first, and the other two forms need
 * only a prefix.
 */
#include "meta/levels/level_pack_address.h"

#include <array>
#include <cctype>
#include <string>

namespace lexiburst {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The host of "http://host[:port]/..." is a loopback name or address.
bool IsLoopbackHttp(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (!StartsWithIgnoringCase(url, scheme)) return false;
    const std::string_view rest = url.substr(scheme.size());
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return false;  // no user part to hide a host behind
    std::string_view host = authority;
    // A bracketed IPv6 host has colons of its own, so it is cut at the bracket before the port
    // rule could split it.
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(0, close + 1);
    } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    std::string lower(host);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::array<std::string_view, 3> loopback{"127.0.0.1", "localhost", "[::1]"};
    // The whole host must match, so "localhost.example.com" is refused.
    for (const auto name : loopback)
        if (lower == name) return true;
    return false;
}

}  // namespace

bool IsAllowedLevelPackAddress(std::string_view url) {
    return StartsWithIgnoringCase(url, "https://") || url.substr(0, 12) == "resources://" || IsLoopbackHttp(url);
}

}  // namespace lexiburst
