#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier, held in the byte order of its text form.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;  // all zeros
    explicit constexpr Guid(const Bytes& bytes) : _bytes(bytes) {}

    // A random version-4 GUID from the operating system's secure source;
    // safe to call from any thread.
    static Guid NewGuid();
    // 32 hexadecimal digits in groups 8-4-4-4-12 joined by "-", either case.
    static std::optional<Guid> Parse(std::string_view text);

    // Lower-case 8-4-4-4-12 text.
    std::string ToString() const;
    const Bytes& GetBytes() const { return _bytes; }
    bool IsEmpty() const { return _bytes == Bytes{}; }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    Bytes _bytes{};
};

// Shorthand for the common case of a fresh identifier as text.
inline std::string NewGuidText() { return Guid::NewGuid().ToString(); }

}  // namespace engine
