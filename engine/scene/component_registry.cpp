#include "engine/scene/component_registry.h"

#include <stdexcept>
#include <typeindex>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

struct Registered {
    std::shared_ptr<const ComponentTypeRegistry::Entry> entry;
    std::type_index type;
};

std::vector<Registered>& Store() {
    static std::vector<Registered> store;
    return store;
}

template <typename List>
bool Lists(const List& list, std::string_view name) {
    for (const auto& [listed, unused] : list)
        if (listed == name) return true;
    return false;
}

// The engine's own types that templates may use, registered before the
// first lookup so no program has to remember them.
void RegisterBuiltInTypes() {
    static const bool done = [] {
        ComponentTypeParts<Button> button;
        button.events.emplace_back("on_click", [](Button& b) -> Event<>& { return b.onClick; });
        ComponentTypeRegistry::Register<Button>("Button", std::move(button));
        // Widgets a template's elements draw with; their look is the
        // elements' to set.
        ComponentTypeRegistry::Register<Text>("Text");
        ComponentTypeRegistry::Register<Image>("Image");
        ComponentTypeRegistry::Register<Canvas>("Canvas");
        return true;
    }();
    (void)done;
}

}  // namespace

bool ComponentTypeRegistry::Entry::HasMethod(std::string_view method) const { return Lists(methods, method); }
bool ComponentTypeRegistry::Entry::HasReference(std::string_view reference) const { return Lists(references, reference); }
bool ComponentTypeRegistry::Entry::HasEvent(std::string_view event) const { return Lists(events, event); }

bool ComponentTypeRegistry::Add(std::shared_ptr<Entry> entry, const std::type_info& type) {
    auto& store = Store();
    for (const auto& existing : store) {
        const bool sameName = existing.entry->name == entry->name;
        const bool sameType = existing.type == std::type_index(type);
        if (sameName && sameType) return true;
        if (sameName) throw std::logic_error("Component type name \"" + entry->name + "\" is taken by another type");
    }
    store.push_back({std::move(entry), std::type_index(type)});
    return true;
}

std::shared_ptr<const ComponentTypeRegistry::Entry> ComponentTypeRegistry::Find(std::string_view name) {
    RegisterBuiltInTypes();
    for (const auto& registered : Store())
        if (registered.entry->name == name) return registered.entry;
    return nullptr;
}

}  // namespace engine
