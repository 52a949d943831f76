/*
 * Keeps panel layouts in one list keyed by readable type name, which DebugPanelLayouts and
 * VisualTreeAssetModelsRepository both read and change. Lookups scan from the front, so the
 * earliest entry for an id wins.
 */
#include "sdk/core/debug_tools/debug_panel_layouts.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace bfn {

DebugPanelLayouts::Layout DebugPanelLayouts::Find(std::type_index panelType) {
    const std::string id = IdOf(panelType);
    for (const VisualTreeAssetModel& model : _models)
        if (model.Id == id) return model.VisualTreeAsset;
    return {};
}

// Demangling turns a name such as "N3bfn5PanelE" into "bfn::Panel"; if it fails, the raw name
// serves as the id.
std::string DebugPanelLayouts::IdOf(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Without replace, an existing entry stays and the given layout is dropped.
void DebugPanelLayouts::Set(const std::string& id, Layout layout, bool replace) {
    for (VisualTreeAssetModel& model : _models) {
        if (model.Id != id) continue;
        if (replace) model.VisualTreeAsset = std::move(layout);
        return;
    }
    _models.push_back({id, std::move(layout)});
}

std::optional<VisualTreeAssetModel> VisualTreeAssetModelsRepository::Get(const std::string& id) const {
    for (const VisualTreeAssetModel& model : DebugPanelLayouts::_models)
        if (model.Id == id) return model;
    return std::nullopt;
}

// Appends without checking the id, so a second entry for it stays hidden behind the first.
void VisualTreeAssetModelsRepository::Add(std::string id, DebugPanelLayout asset) {
    DebugPanelLayouts::_models.push_back({std::move(id), std::move(asset)});
}

void VisualTreeAssetModelsRepository::RemoveAll() { DebugPanelLayouts::_models.clear(); }

}  // namespace bfn
