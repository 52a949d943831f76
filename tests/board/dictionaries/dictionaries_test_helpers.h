#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <zlib.h>

namespace lexiburst::test {

// Writes text as a gzip file, the format of the packaged word lists.
inline void WriteGzipFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    gzFile file = gzopen(path.c_str(), "wb9");
    if (!file) throw std::runtime_error("cannot write " + path.string());
    if (!text.empty() && gzwrite(file, text.data(), static_cast<unsigned>(text.size())) <= 0) {
        gzclose(file);
        throw std::runtime_error("cannot write " + path.string());
    }
    gzclose(file);
}

}  // namespace lexiburst::test
