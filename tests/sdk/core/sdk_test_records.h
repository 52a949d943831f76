#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"

namespace sdk_test {

// A small opt-in record for the data-layer tests.
struct ProfileData {
    std::optional<std::string> _playerName;
    int _coins = 0;

    static const engine::JsonFieldTable<ProfileData>& JsonFields();
};

void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace sdk_test
