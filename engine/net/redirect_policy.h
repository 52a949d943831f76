#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a web request does with an answer that sends it elsewhere. Kept apart
// from the transfer so the rules can be read (and checked) on their own:
// a redirect may lead to any server, so what the first server was trusted
// with must not follow it there.
struct RedirectPolicy {
    static constexpr int MaxRedirects = 5;

    struct Step {
        std::string url;    // the next address; empty when the redirect is refused
        std::string error;  // why it was refused
        bool sameOrigin = false;
    };

    // `redirectsSoFar` counts the redirects already followed. A target that
    // is not http or https, goes from https down to http, or comes after
    // MaxRedirects is refused.
    static Step Follow(std::string_view fromUrl, std::string_view targetUrl, int redirectsSoFar);

    // Headers that hold a credential (Authorization, Cookie, Signature, or a
    // name speaking of a key, token, secret, password or credential): never
    // sent on to another origin.
    static bool CarriesCredential(std::string_view headerName);

    // The method of the request that follows a redirect of this status: a
    // 303, and a 301 or 302 after a POST, continue as GET without a body.
    static std::string MethodAfter(long status, std::string_view method);

    static bool IsRedirectStatus(long status) {
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }
};

}  // namespace engine
