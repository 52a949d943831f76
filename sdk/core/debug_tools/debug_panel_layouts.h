#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/reset_registry.h"

namespace engine {
class SceneObject;
}

namespace bfn {

// A panel type's layout: it fills a new panel's object with its named child
// elements.
using DebugPanelLayout = std::function<void(engine::SceneObject& panelRoot)>;

// One layout under the full name of its panel type.
struct VisualTreeAssetModel {
    std::string Id;
    DebugPanelLayout VisualTreeAsset;
};

// The UI layouts of debug panels, one per panel type, kept under the type's
// full name ("bfn::AppInfoPanel"). Main thread only.
struct DebugPanelLayouts {
    using Layout = DebugPanelLayout;

    template <typename TPanel>
    static void Register(Layout layout) {
        Set(IdOf(typeid(TPanel)), std::move(layout), true);
    }
    // Keeps a layout registered earlier.
    template <typename TPanel>
    static void RegisterDefault(Layout layout) {
        Set(IdOf(typeid(TPanel)), std::move(layout), false);
    }
    // An empty function when none is registered.
    static Layout Find(std::type_index panelType);

    // The full name of a type, namespaces included.
    static std::string IdOf(std::type_index type);

private:
    friend class VisualTreeAssetModelsRepository;

    static void Set(const std::string& id, Layout layout, bool replace);

    static inline std::vector<VisualTreeAssetModel> _models;
    static inline bool _registered = engine::ResetRegistry::Register([] { _models.clear(); });
};

// The table of layouts as the loader reads it.
class VisualTreeAssetModelsRepository {
public:
    // The first model of that id, or none.
    std::optional<VisualTreeAssetModel> Get(const std::string& id) const;
    void Add(std::string id, DebugPanelLayout asset);
    void RemoveAll();
};

}  // namespace bfn
