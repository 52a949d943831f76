/*
 * Decides whether a redirect may be followed, to which address, with which method, and which
 * headers count as credentials. It sends nothing itself: the caller acts on the returned Step and
 * combines sameOrigin with CarriesCredential to choose what goes along.
 */
#include "engine/net/redirect_policy.h"

#include <array>
#include <optional>

#include "engine/net/uri.h"

namespace engine {

namespace {

// Fills in the scheme's default, so an https address without a port and one with :443 compare as
// the same origin.
int EffectivePort(const Uri& uri) {
    if (uri.Port()) return *uri.Port();
    return uri.Scheme() == "https" ? 443 : 80;
}

std::string Folded(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '-' || c == '_') continue;
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

}  // namespace

RedirectPolicy::Step RedirectPolicy::Follow(std::string_view fromUrl, std::string_view targetUrl, int redirectsSoFar) {
    Step step;
    // Counts 0 to 4 pass and 5 is refused, so five redirects are followed at most.
    if (redirectsSoFar >= MaxRedirects) {
        step.error = "Too many redirects: more than " + std::to_string(MaxRedirects);
        return step;
    }
    // The target must already be absolute; a relative one has to be resolved against the current
    // address first.
    const std::optional<Uri> from = Uri::TryParse(fromUrl);
    const std::optional<Uri> to = Uri::TryParse(targetUrl);
    if (!from || !to || !to->IsAbsolute() || to->Host().empty() ||
        (to->Scheme() != "http" && to->Scheme() != "https")) {
        step.error = "Redirect refused: \"" + std::string(targetUrl) + "\" is not an http or https address";
        return step;
    }
    if (from->Scheme() == "https" && to->Scheme() != "https") {
        step.error = "Redirect refused: from https down to http (" + std::string(targetUrl) + ")";
        return step;
    }
    step.sameOrigin = from->Scheme() == to->Scheme() && from->Host() == to->Host() && EffectivePort(*from) == EffectivePort(*to);
    // The query is kept and the fragment dropped.
    std::string target = to->WithoutQueryAndFragment();
    if (to->HasQuery()) target += "?" + to->Query();
    step.url = std::move(target);
    return step;
}

bool RedirectPolicy::CarriesCredential(std::string_view headerName) {
    static constexpr std::array<std::string_view, 9> kParts = {"auth",   "cookie",   "signature",  "token",  "secret",
                                                              "password", "passwd", "credential", "session"};
    // Folding removes case, '-' and '_', so "X-Auth-Token" is searched as "xauthtoken". Parts
    // match anywhere in the name, so "Author" counts too, through "auth".
    const std::string name = Folded(headerName);
    for (const auto part : kParts)
        if (name.find(part) != std::string::npos) return true;
    // "X-Api-Key", "Key", but not "Keep-Alive".
    return name == "key" || name.ends_with("key") || name.ends_with("keys");
}

std::string RedirectPolicy::MethodAfter(long status, std::string_view method) {
    // Other pairs keep their method: a PUT after 302 stays PUT, and a POST after 307 stays POST.
    // The comparison is case-sensitive, so methods are expected in capitals.
    if (status == 303 && method != "HEAD") return "GET";
    if ((status == 301 || status == 302) && method == "POST") return "GET";
    return std::string(method);
}

}  // namespace engine
