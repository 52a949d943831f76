/*
 * Keeps the table that leads from a component type name, as templates write it, to the entry
 * describing that type. Add puts entries into one store shared by the whole program and throws on
 * a name clash; Find first makes sure the built-in types are registered, then searches by name.
 * The built-in entries carry small functions that read JSON fields, bind references or reach an
 * event on a given component. Entries are held by shared pointer, so one that was found stays
 * valid while the store grows.
 */
#include "engine/scene/component_registry.h"

#include <stdexcept>
#include <typeindex>

#include "engine/math/color_json.h"
#include "engine/scene/object_copy.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// The type is kept beside the entry so that Add can tell a repeated registration from a name
// clash.
struct Registered {
    std::shared_ptr<const ComponentTypeRegistry::Entry> entry;
    std::type_index type;
};

std::vector<Registered>& Store() {
    // Built on first use, so a registration made during static initialisation finds a ready store.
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
    // The static's initialiser runs once, even when threads race to the first lookup. Nothing
    // called inside it may use Find, which would enter the same initialiser again.
    static const bool done = [] {
        ComponentTypeParts<Button> button;
        // A function rather than a pointer, so one entry serves every Button by returning that
        // button's own event.
        button.events.emplace_back("on_click", [](Button& b) -> Event<>& { return b.onClick; });
        ComponentTypeRegistry::Register<Button>("Button", std::move(button));
        // Widgets a template's elements draw with; their look is the
        // elements' to set.
        ComponentTypeParts<Text> text;
        // A field missing from the JSON leaves the component's value as it was.
        text.readFields = [](const Json& fields, Text& t) {
            if (const auto it = fields.find("text"); it != fields.end()) t.text = it->get<std::string>();
            if (const auto it = fields.find("font_size"); it != fields.end()) t.fontSize = it->get<float>();
            // Adds the bold bit and keeps other style bits; "bold": false clears nothing.
            if (const auto it = fields.find("bold"); it != fields.end() && it->get<bool>()) t.fontStyle |= FontStyleBold;
            if (const auto it = fields.find("color"); it != fields.end()) JsonCodec<Color>::Read(*it, t.color);
            if (const auto it = fields.find("centered"); it != fields.end() && it->get<bool>()) t.alignment = TextAnchor::MiddleCenter;
        };
        ComponentTypeRegistry::Register<Text>("Text", std::move(text));
        ComponentTypeParts<Image> image;
        image.readFields = [](const Json& fields, Image& i) {
            if (const auto it = fields.find("color"); it != fields.end()) JsonCodec<Color>::Read(*it, i.color);
            // A bar that fills from the left, as progress shows.
            if (const auto it = fields.find("filled_horizontal"); it != fields.end() && it->get<bool>()) {
                i.type = Image::Type::Filled;
                i.fillMethod = Image::FillMethod::Horizontal;
                i.fillOrigin = 0;
            }
            if (const auto it = fields.find("fill_amount"); it != fields.end()) i.SetFillAmount(it->get<float>());
        };
        ComponentTypeRegistry::Register<Image>("Image", std::move(image));
        ComponentTypeParts<Canvas> canvas;
        canvas.readFields = [](const Json& fields, Canvas& c) {
            if (const auto it = fields.find("sorting_order"); it != fields.end()) c.sortingOrder = it->get<int>();
        };
        ComponentTypeRegistry::Register<Canvas>("Canvas", std::move(canvas));
        ComponentTypeParts<Slider> slider;
        slider.references.emplace_back("fill_rect", [](Slider& s, SceneObject* target) {
            // A null target gives an empty reference without calling GetComponent.
            s.fillRect = Ref<RectTransform>(target ? target->GetComponent<RectTransform>() : nullptr);
        });
        ComponentTypeRegistry::Register<Slider>("Slider", std::move(slider));
        // A copied slider's reference would still name the original's fill object; Remap leads it
        // to the copy's counterpart.
        CopiedBehaviours::Declare<Slider>([](Slider& copy, const CopiedObjects& copies) { copy.fillRect = copies.Remap(copy.fillRect); });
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
        // A repeat of the same name and type succeeds but keeps the first entry and drops the new
        // one. A type may also be added under a second name, since only names must be unique.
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
