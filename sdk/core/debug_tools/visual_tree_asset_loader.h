#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <typeindex>

#include "sdk/core/debug_tools/debug_panel_layouts.h"

namespace bfn {

// Marks a panel class with the identifier of its layout, for tools that
// fill the layout table. Nothing reads it at run time.
struct VisualTreeAssetLoaderAttribute {
    std::string Guid;
};

class IVisualTreeAssetLoader {
public:
    virtual ~IVisualTreeAssetLoader() = default;
    // The layout of that panel type; an empty function, with a warning,
    // when none is registered.
    virtual DebugPanelLayout LoadAsset(std::type_index type) = 0;

    template <typename T>
    DebugPanelLayout LoadAsset() {
        return LoadAsset(std::type_index(typeid(T)));
    }
};

// Finds panel layouts in the table of DebugPanelLayouts. One instance for
// the program, made the first time it is asked for, from any thread.
class VisualTreeAssetLoader final : public IVisualTreeAssetLoader {
public:
    static VisualTreeAssetLoader& Instance();

    using IVisualTreeAssetLoader::LoadAsset;
    DebugPanelLayout LoadAsset(std::type_index type) override;

private:
    VisualTreeAssetLoader() = default;

    VisualTreeAssetModelsRepository _repository;

    static inline std::atomic<VisualTreeAssetLoader*> _instance{nullptr};
    static inline std::mutex _instanceMutex;
};

}  // namespace bfn
