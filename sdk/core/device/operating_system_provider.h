/*
 * Offers variants of one operating-system query: the kernel's description, the same with a prefix,
 * and a fixed editor text. Create picks the plain description; the other variants have to be
 * constructed directly.
 */
#pragma once

#include <memory>
#include <string>

namespace bfn {

// The operating system as the kernel describes it ("Linux 6.1.0-18-amd64
// x86_64"), read once.
const std::string& OperatingSystemDescription();

class IOperatingSystemProvider {
public:
    virtual ~IOperatingSystemProvider() = default;
    virtual std::string OperatingSystem() const = 0;

    static std::unique_ptr<IOperatingSystemProvider> Create();
};

class OperatingSystemProvider final : public IOperatingSystemProvider {
public:
    std::string OperatingSystem() const override { return OperatingSystemDescription(); }
};

class AmazonOperatingSystemProvider final : public IOperatingSystemProvider {
public:
    std::string OperatingSystem() const override { return "Amazon " + OperatingSystemDescription(); }
};

class EditorOperatingSystemProvider final : public IOperatingSystemProvider {
public:
    static constexpr const char* IosEditor = "Editor iOS 10.0.0";
    static constexpr const char* AndroidEditor = "Editor Android OS 6";
    // A function, unlike the constants above, because its text is composed at run time from
    // OperatingSystemDescription.
    static const std::string& OtherEditor();

    std::string OperatingSystem() const override { return AndroidEditor; }
};

}  // namespace bfn
