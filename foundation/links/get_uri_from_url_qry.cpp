/*
 * Parses first and tests the scheme last, so an ftp address returns false yet leaves `uri` set,
 * while a relative one clears it.
 */
#include "foundation/links/get_uri_from_url_qry.h"

namespace lexiburst {

bool GetUriFromUrlQry::ExecuteHttp(std::string_view url, std::optional<engine::Uri>& uri) {
    uri = engine::Uri::TryParse(url);
    if (uri && !uri->IsAbsolute()) uri.reset();
    if (!uri) return false;
    // The parser lower-cases the scheme already.
    const std::string scheme = uri->Scheme();
    return scheme == "http" || scheme == "https";
}

}  // namespace lexiburst
