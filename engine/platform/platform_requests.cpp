#include "engine/platform/platform_requests.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/crypto/sha256.h"

namespace engine {

namespace {

struct State {
    PlatformRequests::UrlHandler urlHandler;
    std::optional<std::string> deviceIdentifier;
    std::optional<std::string> deviceModel;
    std::optional<std::string> installerName;
};

State& GetState() {
    static State state;
    return state;
}

const bool kResetRegistered = ResetRegistry::Register([] { GetState() = State{}; });

}  // namespace

void PlatformRequests::OpenURL(const std::string& url) {
    // Copied: the handler may install another one while it runs.
    const UrlHandler handler = GetState().urlHandler;
    if (handler) handler(url);
}

void PlatformRequests::SetUrlHandler(UrlHandler handler) { GetState().urlHandler = std::move(handler); }

std::string PlatformRequests::DeviceUniqueIdentifier() {
    if (const auto& set = GetState().deviceIdentifier) return *set;
    std::ifstream in("/etc/machine-id");
    std::string machineId;
    if (in) std::getline(in, machineId);
    return AppSpecificId(machineId, VendorIdentifier);
}

std::string PlatformRequests::AppSpecificId(std::string_view machineId, std::string_view appIdentifier) {
    while (!machineId.empty() && (machineId.back() == '\n' || machineId.back() == '\r' || machineId.back() == ' '))
        machineId.remove_suffix(1);
    if (machineId.empty()) return {};
    std::vector<std::uint8_t> key;
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    const bool hex = machineId.size() == 32 &&
                     std::all_of(machineId.begin(), machineId.end(), [&](char c) { return hexValue(c) >= 0; });
    if (hex) {
        for (std::size_t i = 0; i < 32; i += 2)
            key.push_back(static_cast<std::uint8_t>(hexValue(machineId[i]) * 16 + hexValue(machineId[i + 1])));
    } else {
        key.assign(machineId.begin(), machineId.end());
    }
    Sha256Digest digest = HmacSha256(key, appIdentifier);
    digest[6] = static_cast<std::uint8_t>((digest[6] & 0x0F) | 0x40);
    digest[8] = static_cast<std::uint8_t>((digest[8] & 0x3F) | 0x80);
    return ToHex(std::span<const std::uint8_t>(digest.data(), 16));
}

void PlatformRequests::SetDeviceUniqueIdentifier(std::optional<std::string> identifier) {
    GetState().deviceIdentifier = std::move(identifier);
}

std::string PlatformRequests::DeviceModel() {
    if (const auto& set = GetState().deviceModel) return *set;
    return ReadDeviceModel(DesktopProductNamePath);
}

std::string PlatformRequests::ReadDeviceModel(const std::filesystem::path& productNameFile) {
    std::ifstream in(productNameFile);
    std::string line;
    if (in) std::getline(in, line);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!line.empty() && blank(line.back())) line.pop_back();
    std::size_t start = 0;
    while (start < line.size() && blank(line[start])) ++start;
    line.erase(0, start);
    return line.empty() ? std::string("Linux") : line;
}

void PlatformRequests::SetDeviceModel(std::optional<std::string> model) { GetState().deviceModel = std::move(model); }

std::optional<std::string> PlatformRequests::InstallerName() { return GetState().installerName; }

void PlatformRequests::SetInstallerName(std::optional<std::string> installer) {
    GetState().installerName = std::move(installer);
}

}  // namespace engine
