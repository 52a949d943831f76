/*
 * Turns bundle bytes into checked assets, writes such files, and builds live objects from object
 * templates. ReadBundleFile walks the header with Cursor and hands each entry's bytes to
 * ReadEntry, which parses them and runs TemplateChecker over a template's tree.
 * InstantiateObjectTemplate relies on that check: BuildNode creates the objects, then Connect
 * wires references and events. The tree stays on the root in an ObjectTemplateSource, from which
 * ConnectCopiedTemplate binds the handlers again on a copy.
 */
#include "engine/resources/bundle_file.h"

#include <cstring>
#include <functional>

#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "engine/math/vector_json.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "LXBUNDLE";
// ReadBundleFile accepts exactly this value. After a change, files kept by BundleCache are refused
// with BundleFormatError, which makes AssetBundleWebRequest::Send download them again.
constexpr std::uint32_t kFormatVersion = 1;

// Appends the lowest bytes of the value, least significant first, whatever the machine's byte
// order: 258 in 2 bytes becomes 0x02, 0x01. Higher bytes are dropped, so the value must fit the
// count. Cursor::Le is the inverse.
void PutLe(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutName(std::string& out, std::string_view name) {
    // The length goes into two bytes; a longer name would have its length cut and every later
    // field would be read from the wrong place.
    if (name.size() > 0xffff) throw BundleFormatError("Bundle name or entry name longer than 65535 bytes");
    PutLe(out, name.size(), 2);
    out.append(name);
}

// Always throws, which lets ReadEntry end in a call to it without returning a value. An empty
// entry name leaves the entry part out of the message.
[[noreturn]] void Refuse(std::string_view bundle, std::string_view entry, const std::string& reason) {
    std::string message = "Bundle \"" + std::string(bundle) + "\"";
    if (!entry.empty()) message += ", entry \"" + std::string(entry) + "\"";
    throw BundleFormatError(message + ": " + reason);
}

// Reads the header and table of contents, refusing anything that does not
// fit the file.
class Cursor {
public:
    Cursor(std::string_view bytes, std::string label) : _bytes(bytes), _label(std::move(label)) {}

    // Callers pass at most 8, the bytes a 64-bit value holds.
    std::uint64_t Le(int count) {
        Need(static_cast<std::size_t>(count));
        std::uint64_t value = 0;
        // The cast to unsigned char matters: where char is signed, a byte such as 0x80 would widen
        // to a negative number and set all the higher bits.
        for (int i = 0; i < count; ++i) value |= std::uint64_t(static_cast<unsigned char>(_bytes[_at + i])) << (8 * i);
        _at += static_cast<std::size_t>(count);
        return value;
    }
    std::string Name() {
        const auto size = static_cast<std::size_t>(Le(2));
        // The length comes from the file, so it is checked against what is left before the name is
        // copied.
        Need(size);
        std::string name(_bytes.substr(_at, size));
        _at += size;
        return name;
    }
    // The result is a view into the file's bytes, not a copy, and is valid only as long as they
    // are.
    std::string_view Take(std::size_t size) {
        Need(size);
        auto taken = _bytes.substr(_at, size);
        _at += size;
        return taken;
    }
    // Lets errors carry the bundle's own name once it has been read; until then they carry the
    // caller's label.
    void SetLabel(std::string label) { _label = std::move(label); }
    const std::string& label() const { return _label; }

private:
    void Need(std::size_t size) const {
        // The position moves only after this check passes, so it never exceeds the size and the
        // subtraction cannot wrap. Adding the size to the position instead could overflow for a
        // large size.
        if (size > _bytes.size() - _at) Refuse(_label, "", "the file ends inside its table of contents");
    }
    std::string_view _bytes;
    std::size_t _at = 0;
    std::string _label;
};

// A key holding JSON null counts as missing, so optional parts of a template may be written either
// way. The pointer leads into the given object and lives no longer than it.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The node a template path names, starting at the root; null when none.
const Json* FindNode(const Json& root, std::string_view path) {
    const Json* node = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        // Each round takes one step off the front: "panel/button" first looks for a child "panel"
        // of the root, then for "button" below it. An empty path skips the loop and names the root
        // itself.
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Json* children = Member(*node, "children");
        const Json* next = nullptr;
        if (children && children->is_array())
            for (const auto& child : *children)
                if (const Json* n = Member(child, "name"); n && n->is_string() && n->get_ref<const std::string&>() == name) {
                    // Among siblings of the same name the first one wins. A child without a name
                    // never matches, although BuildNode names its object "Object".
                    next = &child;
                    break;
                }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// Looks for the exact type string in the JSON, before any component exists; FindComponentOf does
// the matching search on live objects.
const Json* FindComponent(const Json& node, std::string_view type) {
    if (const Json* components = Member(node, "components"); components && components->is_array())
        for (const auto& component : *components)
            if (const Json* t = Member(component, "type"); t && t->is_string() && t->get_ref<const std::string&>() == type)
                return &component;
    return nullptr;
}

// The callback has to throw, because the value is read as a string right after it.
std::string Text(const Json& value, const std::function<void(const std::string&)>& refuse, const char* what) {
    if (!value.is_string()) refuse(std::string(what) + " is not a string");
    return value.get<std::string>();
}

// Checks a whole template tree against the registry before any object is made, so that BuildNode
// and Connect can read types, targets and methods without testing them again. The contents of
// fields and rect transforms are left to BuildNode, where their readers run. Each check relies on
// the refuse callback throwing: the code after it uses the value just refused.
class TemplateChecker {
public:
    TemplateChecker(const Json& root, std::function<void(const std::string&)> refuse)
        : _root(root), _refuse(std::move(refuse)) {}

    void Check() { CheckNode(_root, 1); }

private:
    void CheckNode(const Json& node, int depth) {
        // The root counts as depth 1. Testing on entry, before going to the children, bounds the
        // recursion here and therefore also in BuildNode, which has no limit of its own.
        if (depth > BundleSettings::MaxTemplateDepth)
            _refuse("the object tree is deeper than " + std::to_string(BundleSettings::MaxTemplateDepth));
        if (!node.is_object()) _refuse("an object of the tree is not a JSON object");
        if (const Json* name = Member(node, "name")) Text(*name, _refuse, "an object's name");
        if (const Json* active = Member(node, "active"); active && !active->is_boolean())
            _refuse("an object's active flag is not a boolean");
        if (const Json* rect = Member(node, "rect"); rect && !rect->is_object()) _refuse("a rect transform is not an object");
        if (const Json* components = Member(node, "components")) {
            if (!components->is_array()) _refuse("an object's components are not an array");
            for (const auto& component : *components) CheckComponent(component);
        }
        if (const Json* children = Member(node, "children")) {
            if (!children->is_array()) _refuse("an object's children are not an array");
            for (const auto& child : *children) CheckNode(child, depth + 1);
        }
    }

    void CheckComponent(const Json& component) {
        if (!component.is_object()) _refuse("a component is not a JSON object");
        const Json* typeJson = Member(component, "type");
        if (!typeJson) _refuse("a component has no type");
        const std::string type = Text(*typeJson, _refuse, "a component's type");
        const auto entry = ComponentTypeRegistry::Find(type);
        if (!entry) _refuse("unknown component type \"" + type + "\"");
        // Missing, null or empty fields are fine for a type that reads none; only actual content
        // is refused.
        if (const Json* fields = Member(component, "fields"); fields && !fields->empty() && !entry->readFields)
            _refuse("component type \"" + type + "\" takes no fields");
        if (const Json* references = Member(component, "references")) {
            if (!references->is_object()) _refuse("the references of \"" + type + "\" are not an object");
            for (const auto& [field, path] : references->items()) {
                if (!entry->HasReference(field)) _refuse("unknown reference \"" + field + "\" of \"" + type + "\"");
                // A list names several objects, each handed to the field in order.
                const Json single = Json::array({path});
                // A lone path is wrapped in a one-element array so both forms go through the same
                // loop. Every path is resolved from the root of the tree, not from the object that
                // holds the component.
                for (const auto& each : path.is_array() ? path : single) {
                    const std::string target = Text(each, _refuse, "a reference");
                    if (!FindNode(_root, target)) _refuse("reference \"" + field + "\" names \"" + target + "\", outside the tree");
                }
            }
        }
        if (const Json* events = Member(component, "events")) {
            if (!events->is_object()) _refuse("the events of \"" + type + "\" are not an object");
            for (const auto& [event, handlers] : events->items()) {
                if (!entry->HasEvent(event)) _refuse("unknown event \"" + event + "\" of \"" + type + "\"");
                if (!handlers.is_array()) _refuse("the handlers of \"" + event + "\" are not an array");
                for (const auto& handler : handlers) CheckHandler(handler);
            }
        }
    }

    // A handler names an object, a component type on it and a method of that type. All three are
    // confirmed here because Connect dereferences the target object and its registry entry
    // unchecked.
    void CheckHandler(const Json& handler) {
        if (!handler.is_object()) _refuse("a handler is not a JSON object");
        const Json* targetJson = Member(handler, "target");
        // Without a target the path is empty, which makes the root the target.
        const std::string target = targetJson ? Text(*targetJson, _refuse, "a handler's target") : std::string();
        const Json* node = FindNode(_root, target);
        if (!node) _refuse("a handler names \"" + target + "\", outside the tree");
        const Json* typeJson = Member(handler, "component");
        const Json* methodJson = Member(handler, "method");
        if (!typeJson || !methodJson) _refuse("a handler needs a component and a method");
        const std::string type = Text(*typeJson, _refuse, "a handler's component");
        const std::string method = Text(*methodJson, _refuse, "a handler's method");
        const auto entry = ComponentTypeRegistry::Find(type);
        if (!entry) _refuse("unknown component type \"" + type + "\"");
        if (!entry->HasMethod(method)) _refuse("unknown method \"" + method + "\" of \"" + type + "\"");
        // The type being registered is not enough; the target object itself must list such a
        // component.
        if (!FindComponent(*node, type)) _refuse("\"" + target + "\" has no \"" + type + "\" for method \"" + method + "\"");
    }

    // Held by reference, so the tree must outlive the checker; ReadEntry uses the checker as a
    // temporary within one statement.
    const Json& _root;
    std::function<void(const std::string&)> _refuse;
};

// Makes one asset from one entry's bytes, or throws BundleFormatError naming bundle and entry. The
// asset keeps its own copy or parsed form, so the file's bytes may go away afterwards.
std::shared_ptr<Asset> ReadEntry(BundleEntryKind kind, const std::string& name, std::string_view bytes,
                                 const std::string& bundle) {
    const auto refuse = [&](const std::string& reason) { Refuse(bundle, name, reason); };
    switch (kind) {
        case BundleEntryKind::Template: {
            auto asset = std::make_shared<ObjectTemplateAsset>();
            try {
                asset->tree = ParseJson(bytes);
            } catch (const std::exception& e) {
                // Parser errors are turned into BundleFormatError, the one type that
                // AssetBundleWebRequest catches around reading.
                refuse(std::string("the template is not JSON: ") + e.what());
            }
            TemplateChecker(asset->tree, refuse).Check();
            asset->name = name;
            return asset;
        }
        case BundleEntryKind::Texture: {
            static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
            // The size test comes first so that the comparison cannot read past a shorter entry.
            // Only the signature is compared; the image is stored undecoded.
            if (bytes.size() < sizeof signature || std::memcmp(bytes.data(), signature, sizeof signature) != 0)
                refuse("the texture is not a PNG file");
            auto asset = std::make_shared<TextureAsset>();
            asset->png.assign(bytes.begin(), bytes.end());
            asset->name = name;
            return asset;
        }
        case BundleEntryKind::Manifest: {
            auto asset = std::make_shared<AssetBundleManifest>();
            Json json;
            try {
                json = ParseJson(bytes);
            } catch (const std::exception& e) {
                refuse(std::string("the manifest is not JSON: ") + e.what());
            }
            // A top-level value that is no object is treated like a missing list, giving one
            // message for both.
            const Json* bundles = json.is_object() ? Member(json, "bundles") : nullptr;
            if (!bundles || !bundles->is_array()) refuse("the manifest has no list of bundles");
            for (const auto& listed : *bundles) {
                if (!listed.is_object()) refuse("a listed bundle is not a JSON object");
                const Json* bundleName = Member(listed, "name");
                const Json* hash = Member(listed, "hash");
                if (!bundleName || !hash) refuse("a listed bundle needs a name and a hash");
                // A hash that is no string is refused by Text, one that does not parse by the next
                // line, so every listed bundle ends up with a usable hash.
                const auto parsed = BundleHash::Parse(Text(*hash, refuse, "a bundle hash"));
                if (!parsed) refuse("a bundle hash is not 32 lower-case hexadecimal digits");
                asset->bundles.emplace_back(Text(*bundleName, refuse, "a bundle name"), *parsed);
            }
            asset->name = name;
            return asset;
        }
    }
    // The kind is cast from a byte of the file and may match no enumerator; such values fall
    // through the switch to here.
    Refuse(bundle, name, "unknown entry kind " + std::to_string(static_cast<int>(kind)));
}

// Each component of the template with the component made for it.
using BuiltComponents = std::vector<std::pair<const Json*, Component*>>;

// Creates the object for one node, then its components, then its children, and returns the object.
// Each component is recorded in built with a pointer to its JSON, so the tree must stay alive and
// unchanged until Connect is done. The tree must have passed TemplateChecker.
SceneObject* BuildNode(const Json& node, SceneObject* parent, const std::string& bundle, const std::string& entry,
                       BuiltComponents& built) {
    const Json* name = Member(node, "name");
    SceneObject* object = SceneObject::Create(name ? name->get<std::string>() : std::string("Object"), parent);
    if (!parent) object->SetActive(false);  // a template root: nothing of it runs
    if (const Json* rect = Member(node, "rect")) {
        auto* rectTransform = object->AddComponent<RectTransform>();
        // Values for keys the template leaves out: anchored and pivoted at the centre, 100 by 100,
        // no offset. A rect holding only "size" changes just the size.
        Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size{100.0f, 100.0f}, position{0, 0};
        try {
            if (const Json* v = Member(*rect, "anchor_min")) JsonCodec<Vector2>::Read(*v, anchorMin);
            if (const Json* v = Member(*rect, "anchor_max")) JsonCodec<Vector2>::Read(*v, anchorMax);
            if (const Json* v = Member(*rect, "pivot")) JsonCodec<Vector2>::Read(*v, pivot);
            if (const Json* v = Member(*rect, "size")) JsonCodec<Vector2>::Read(*v, size);
            if (const Json* v = Member(*rect, "position")) JsonCodec<Vector2>::Read(*v, position);
        } catch (const std::exception& e) {
            Refuse(bundle, entry, std::string("a rect transform does not read: ") + e.what());
        }
        rectTransform->SetAnchors(anchorMin, anchorMax);
        rectTransform->SetPivot(pivot);
        rectTransform->SetSizeDelta(size);
        rectTransform->SetAnchoredPosition(position);
    }
    // The flag is ignored on the root, which stays inactive until whoever instantiated the
    // template activates it.
    if (const Json* active = Member(node, "active"); active && parent) object->SetActive(active->get<bool>());
    if (const Json* components = Member(node, "components"))
        for (const auto& component : *components) {
            // Neither the type nor the registry entry is tested here, since TemplateChecker
            // refused templates where either is missing.
            const auto typeEntry = ComponentTypeRegistry::Find(component["type"].get<std::string>());
            Component* added = typeEntry->add(*object);
            built.emplace_back(&component, added);
            if (const Json* fields = Member(component, "fields"); fields && typeEntry->readFields) {
                try {
                    typeEntry->readFields(*fields, *added);
                } catch (const std::exception& e) {
                    Refuse(bundle, entry, "the fields of \"" + typeEntry->name + "\" do not read: " + e.what());
                }
            }
        }
    if (const Json* children = Member(node, "children"))
        for (const auto& child : *children) BuildNode(child, object, bundle, entry, built);
    return object;
}

// The live counterpart of FindNode: an empty path again means the root.
SceneObject* FindObject(SceneObject* root, const std::string& path) { return path.empty() ? root : root->Find(path); }

// Takes the first match in the object's component order, or null when there is none. With two
// components of one type, a handler therefore reaches the first.
Component* FindComponentOf(SceneObject* object, const ComponentTypeRegistry::Entry& type) {
    for (Component* component : object->components())
        if (type.isInstance(*component)) return component;
    return nullptr;
}

// References and handlers, once every object of the tree exists.
void Connect(const BuiltComponents& built, SceneObject* root) {
    // Runs over all components in the order they were built, parents before children. It is a
    // separate pass because a reference may name an object that comes later in the tree.
    for (const auto& [component, own] : built) {
        const auto type = ComponentTypeRegistry::Find((*component)["type"].get<std::string>());
        if (const Json* references = Member(*component, "references"))
            for (const auto& [field, path] : references->items())
                for (const auto& [listed, set] : type->references) {
                    if (listed != field) continue;
                    // For a list the setter runs once per path, in list order, so a field that
                    // collects objects receives them in that order.
                    if (!path.is_array()) set(*own, FindObject(root, path.get<std::string>()));
                    else
                        for (const auto& each : path) set(*own, FindObject(root, each.get<std::string>()));
                }
        const Json* events = Member(*component, "events");
        if (!events) continue;
        for (const auto& [event, handlers] : events->items())
            for (const auto& [listed, get] : type->events) {
                if (listed != event) continue;
                for (const auto& handler : handlers) {
                    const Json* target = Member(handler, "target");
                    SceneObject* targetObject = FindObject(root, target ? target->get<std::string>() : "");
                    const auto targetType = ComponentTypeRegistry::Find(handler["component"].get<std::string>());
                    // The handler keeps a Ref rather than a bare pointer and asks it at each call,
                    // so it does nothing once the target component is gone.
                    Ref<Component> targetComponent(FindComponentOf(targetObject, *targetType));
                    const std::string method = handler["method"].get<std::string>();
                    // The method is looked up once, at binding time. Its callable is copied into
                    // the handler by name because a structured binding cannot be captured directly
                    // before C++20.
                    for (const auto& [name, call] : targetType->methods)
                        if (name == method)
                            (void)get(*own).Add([targetComponent, call = call]() {
                                if (Component* c = targetComponent.Get()) call(*c);
                            });
                }
            }
    }
}

}  // namespace

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, hash] : bundles) names.push_back(name);
    return names;
}

// An unlisted name gives a default BundleHash instead of an error, so callers that must tell the
// cases apart need the list of names. If a name is listed twice, the first entry counts.
BundleHash AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    for (const auto& [name, hash] : bundles)
        if (name == bundleName) return hash;
    return {};
}

// Layout: magic, version, bundle name, entry count, a table with one row per entry, then the
// contents in the same order. ReadBundleFile reads the fields in exactly this order, so the two
// must change together.
std::string WriteBundleFile(std::string_view bundleName, const std::vector<BundleFileEntry>& entries) {
    std::string header(kMagic);
    PutLe(header, kFormatVersion, 4);
    PutName(header, bundleName);
    PutLe(header, entries.size(), 4);
    std::size_t tableSize = 0;
    // One row takes 1 byte of kind, 2 of name length, the name, 8 of offset and 8 of size. The sum
    // must match what the next loop writes, or every offset is wrong.
    for (const auto& entry : entries) tableSize += 1 + 2 + entry.name.size() + 8 + 8;
    // Offsets count from the start of the file. For bundle "ui" with entries "a" of 5 bytes and
    // "b" of 3, the header has 20 bytes and the table 40, so the contents start at 60 and 65 and
    // the file ends at 68.
    std::uint64_t offset = header.size() + tableSize;
    for (const auto& entry : entries) {
        PutLe(header, static_cast<std::uint8_t>(entry.kind), 1);
        PutName(header, entry.name);
        PutLe(header, offset, 8);
        PutLe(header, entry.bytes.size(), 8);
        offset += entry.bytes.size();
    }
    for (const auto& entry : entries) header += entry.bytes;
    return header;
}

// Reads and checks the complete file before making the bundle, so one bad entry refuses all of it.
// The label only serves messages until the file's own name is read; that name becomes the
// bundle's.
std::shared_ptr<AssetBundle> ReadBundleFile(std::string_view bytes, std::string_view label) {
    std::string bundle(label);
    if (bytes.size() > BundleSettings::maxBundleBytes)
        Refuse(bundle, "", "the file has " + std::to_string(bytes.size()) + " bytes, more than " +
                               std::to_string(BundleSettings::maxBundleBytes));
    Cursor cursor(bytes, bundle);
    if (cursor.Take(kMagic.size()) != kMagic) Refuse(bundle, "", "not a bundle file");
    if (const auto version = cursor.Le(4); version != kFormatVersion)
        Refuse(bundle, "", "unknown format version " + std::to_string(version));
    bundle = cursor.Name();
    cursor.SetLabel(bundle);
    const auto count = cursor.Le(4);
    // The count comes from the file and is limited before the loop, which also bounds the pairwise
    // name comparison below.
    if (count > BundleSettings::maxEntries)
        Refuse(bundle, "", "it has " + std::to_string(count) + " entries, more than " +
                               std::to_string(BundleSettings::maxEntries));
    std::vector<std::shared_ptr<Asset>> assets;
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto kind = static_cast<BundleEntryKind>(cursor.Le(1));
        const std::string name = cursor.Name();
        const auto offset = cursor.Le(8);
        const auto size = cursor.Le(8);
        // The offset is tested first so that the subtraction cannot wrap. In a file of 100 bytes,
        // offset 90 with size 10 passes and size 11 is refused; adding the two 64-bit numbers
        // could overflow and slip through.
        if (offset > bytes.size() || size > bytes.size() - offset) Refuse(bundle, name, "the entry lies outside the file");
        // Names must be unique within a bundle, since assets are asked for by name.
        for (const auto& asset : assets)
            if (asset->name == name) Refuse(bundle, name, "a second entry of the same name");
        assets.push_back(ReadEntry(kind, name, bytes.substr(offset, size), bundle));
    }
    return std::make_shared<AssetBundle>(bundle, std::move(assets));
}

// Returns the root of a new, inactive object tree. Building and connecting are two steps so that
// every path can be resolved.
SceneObject* InstantiateObjectTemplate(const ObjectTemplateAsset& asset, std::string_view bundleName) {
    const std::string bundle(bundleName);
    SceneObject* root = nullptr;
    try {
        BuiltComponents built;
        root = BuildNode(asset.tree, nullptr, bundle, asset.name, built);
        Connect(built, root);
        // A copy of the tree stays with the objects, so ConnectCopiedTemplate can still read the
        // handlers without the asset.
        root->AddComponent<ObjectTemplateSource>()->tree = asset.tree;
    } catch (...) {
        if (root) Destroy(root);
        throw;
    }
    return root;
}

namespace {

// Walks the template tree and the copy side by side (a copy keeps its
// children's order) and binds each handler again on the copy's components.
void ConnectCopiedNode(const Json& node, SceneObject& object, SceneObject& root) {
    if (const Json* components = Member(node, "components")) {
        for (std::size_t position = 0; position < components->size(); ++position) {
            const Json& component = (*components)[position];
            const std::string typeName = component["type"].get<std::string>();
            // The how-manieth of its type on the object, as the copy holds them.
            int index = 0;
            // Counts earlier components of the same type name: for types A, B, A the third gets
            // index 1, and the search below takes the second A on the copy. Plain positions would
            // not do, because the copy may lack some kinds.
            for (std::size_t earlier = 0; earlier < position; ++earlier)
                if ((*components)[earlier]["type"].get<std::string>() == typeName) ++index;
            const Json* events = Member(component, "events");
            if (!events) continue;
            const auto type = ComponentTypeRegistry::Find(typeName);
            if (!type) continue;
            Component* own = nullptr;
            int found = 0;
            for (Component* candidate : object.components())
                if (type->isInstance(*candidate) && found++ == index) {
                    own = candidate;
                    break;
                }
            if (!own) continue;  // a kind the copy left out
            for (const auto& [event, handlers] : events->items())
                for (const auto& [listed, get] : type->events) {
                    if (listed != event) continue;
                    for (const auto& handler : handlers) {
                        const Json* target = Member(handler, "target");
                        // Paths are resolved from the copy's root, so the handlers call components
                        // of the copy and not of the object it was copied from.
                        SceneObject* targetObject = FindObject(&root, target ? target->get<std::string>() : "");
                        const auto targetType = ComponentTypeRegistry::Find(handler["component"].get<std::string>());
                        if (!targetObject || !targetType) continue;
                        Ref<Component> targetComponent(FindComponentOf(targetObject, *targetType));
                        const std::string method = handler["method"].get<std::string>();
                        for (const auto& [name, call] : targetType->methods)
                            if (name == method)
                                (void)get(*own).Add([targetComponent, call = call]() {
                                    if (Component* c = targetComponent.Get()) call(*c);
                                });
                    }
                }
        }
    }
    const Json* children = Member(node, "children");
    if (!children) return;
    const std::vector<SceneObject*> copies = object.children();
    // Stops at the shorter of the two lists, so a copy with fewer or additional children is never
    // indexed out of range.
    for (std::size_t i = 0; i < children->size() && i < copies.size(); ++i)
        ConnectCopiedNode((*children)[i], *copies[i], root);
}

}  // namespace

// Binds only event handlers; references are not touched. An object without an ObjectTemplateSource
// did not come from a template and is left as it is.
void ConnectCopiedTemplate(SceneObject& copyRoot) {
    const auto* source = copyRoot.GetComponent<ObjectTemplateSource>();
    if (!source) return;
    ConnectCopiedNode(source->tree, copyRoot, copyRoot);
}

// Tells whether a name can serve as a single folder name, as BundleCache needs: "menu.v2" passes,
// while "", ".." and "a/b" do not.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL character in the searched set; without it the view would
    // end before the NUL.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
