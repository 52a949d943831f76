#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bfn {

// A link that opened the app, parsed. Immutable.
class DeepLinkInfo {
public:
    // Throws std::invalid_argument for a text that is not an absolute URL.
    // The query (after "?", before "#") has its character entities decoded
    // ("&amp;" is "&"), then each part between "&" is a name and a value
    // split at the first "=", both percent-decoded as UTF-8 with "+" read as
    // a blank. A part without "=" is a name with an empty value; empty parts
    // are skipped; a name given more than once has its values joined by ",".
    explicit DeepLinkInfo(std::string_view url);

    // The text exactly as processed.
    const std::string& Url() const { return _url; }
    // Scheme, "://", authority and path: the link without query or fragment.
    const std::string& PathUrl() const { return _pathUrl; }
    const std::map<std::string, std::string>& QueryParameters() const { return _queryParameters; }

private:
    std::string _url;
    std::string _pathUrl;
    std::map<std::string, std::string> _queryParameters;
};

}  // namespace bfn
