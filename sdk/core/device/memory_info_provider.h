#pragma once

#include <memory>

#include "sdk/core/device/memory_info.h"

namespace bfn {

class IMemoryInfoProvider {
public:
    virtual ~IMemoryInfoProvider() = default;
    virtual MemoryInfo GetMemoryInfo() const = 0;

    static std::unique_ptr<IMemoryInfoProvider> Create();
};

class MemoryInfoProvider final : public IMemoryInfoProvider {
public:
    MemoryInfo GetMemoryInfo() const override { return MemoryInfo{}; }
};

// Asks the memory plug-in at each call. A failure of the plug-in throws
// (engine::PluginError).
class AndroidMemoryInfoProvider final : public IMemoryInfoProvider {
public:
    static constexpr const char* PluginClassName = "com.brightfen.MemoryPlugin";
    MemoryInfo GetMemoryInfo() const override;
};

}  // namespace bfn
