/*
 * Defines the file helpers and the ProfileData field table shared by the data tests; both helpers
 * use binary mode, so the bytes on disk match the string.
 */
#include "tests/sdk/core/sdk_test_records.h"

#include <fstream>
#include <sstream>

#include "sdk/core/serialization/sdk_json_field.h"

namespace sdk_test {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // An output stream does not create directories, so the parent has to exist before the file is
    // opened.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened gives the same blank result as an empty one.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace sdk_test

namespace sdk_test {

const engine::JsonFieldTable<ProfileData>& ProfileData::JsonFields() {
    static const auto table = engine::MakeJsonFields<ProfileData>(BFN_JSON_FIELD(ProfileData, _playerName),
                                                                  BFN_JSON_FIELD(ProfileData, _coins));
    return table;
}

}  // namespace sdk_test
