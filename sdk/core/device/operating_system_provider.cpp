/*
 * Composes the system description from uname on first use and keeps it in a function-local static,
 * whose initialisation is thread-safe, so the returned references stay valid until static
 * destruction.
 */
#include "sdk/core/device/operating_system_provider.h"

#include <sys/utsname.h>

namespace bfn {

const std::string& OperatingSystemDescription() {
    static const std::string description = [] {
        utsname name{};
        // A non-zero result means that uname failed and `name` has nothing to offer.
        if (::uname(&name) != 0) return std::string("Linux");
        return std::string(name.sysname) + " " + name.release + " " + name.machine;
    }();
    return description;
}

std::unique_ptr<IOperatingSystemProvider> IOperatingSystemProvider::Create() {
    return std::make_unique<OperatingSystemProvider>();
}

const std::string& EditorOperatingSystemProvider::OtherEditor() {
    static const std::string text = "Editor " + OperatingSystemDescription();
    return text;
}

}  // namespace bfn
