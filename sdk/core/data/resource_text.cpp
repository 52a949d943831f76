#include "sdk/core/data/resource_text.h"

#include "engine/resources/resources.h"
#include "sdk/core/data/text_file_encoding.h"

namespace bfn {

std::optional<std::string> LoadResourceText(std::string_view path) {
    const std::optional<std::string> bytes = engine::Resources::LoadText(path);
    if (!bytes) return std::nullopt;
    return DecodeTextFileBytes(*bytes);
}

}  // namespace bfn
