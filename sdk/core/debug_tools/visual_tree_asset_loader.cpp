#include "sdk/core/debug_tools/visual_tree_asset_loader.h"

#include "engine/core/log.h"

namespace bfn {

VisualTreeAssetLoader& VisualTreeAssetLoader::Instance() {
    VisualTreeAssetLoader* instance = _instance.load(std::memory_order_acquire);
    if (instance) return *instance;
    std::lock_guard lock(_instanceMutex);
    instance = _instance.load(std::memory_order_relaxed);
    if (!instance) {
        // Lives for the program: the table it reads is reset, not the loader.
        instance = new VisualTreeAssetLoader();
        _instance.store(instance, std::memory_order_release);
    }
    return *instance;
}

DebugPanelLayout VisualTreeAssetLoader::LoadAsset(std::type_index type) {
    const std::string id = DebugPanelLayouts::IdOf(type);
    if (auto model = _repository.Get(id)) return std::move(model->VisualTreeAsset);
    engine::Log::Warning("Failed to find VisualTreeAsset for type " + id);
    return {};
}

}  // namespace bfn
