#include "sdk/core/file_downloader/download_file_name.h"

#include "engine/crypto/sha256.h"

namespace bfn::download_file_name {

namespace {

std::string_view LastSegment(std::string_view text) {
    const std::size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

// An extension is a "." inside the last segment with something after it.
std::string_view ExtensionOf(std::string_view text) {
    const std::string_view segment = LastSegment(text);
    const std::size_t dot = segment.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == segment.size()) return {};
    return segment.substr(dot);
}

}  // namespace

std::string PathExtension(std::string_view url) {
    const std::size_t end = url.find_first_of("?#");
    return std::string(ExtensionOf(url.substr(0, end)));
}

std::string For(std::string_view url) {
    std::string name = engine::Sha256Hex(url, engine::HexCase::Upper);
    // Whether the name carries an extension is read from the whole text;
    // which extension, from the path part alone.
    if (ExtensionOf(url).empty()) return name;
    const std::string extension = PathExtension(url);
    name += extension.empty() ? std::string(".") : extension;
    return name;
}

}  // namespace bfn::download_file_name
