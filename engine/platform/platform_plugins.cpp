#include "engine/platform/platform_plugins.h"

#include <mutex>

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const PluginClass>, std::less<>> classes;
    std::atomic<int> openHandles{0};
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

const bool registered = ResetRegistry::Register([] { PlatformPlugins::Clear(); });

PluginFieldGetter Constant(PluginValue value) {
    return [value = std::move(value)] { return value; };
}

}  // namespace

std::string_view PluginValueKindName(const PluginValue& value) {
    switch (value.index()) {
        case 0: return "null";
        case 1: return "boolean";
        case 2: return "int";
        case 3: return "long";
        case 4: return "string";
        case 5: return "object";
        case 6: return "long[]";
        case 7: return "int[]";
        case 8: return "float";
        default: return "double";
    }
}

namespace plugin_detail {

void CountOpened() { GetRegistry().openHandles.fetch_add(1); }
void CountReleased() { GetRegistry().openHandles.fetch_sub(1); }

void ThrowKind(const std::string& what, const PluginValue& value, std::string_view expected) {
    throw PluginError("plug-in " + what + " gave " + std::string(PluginValueKindName(value)) + ", expected " +
                      std::string(expected));
}

}  // namespace plugin_detail

PluginObject& PluginObject::Method(std::string name, PluginMethod method) {
    _methods.insert_or_assign(std::move(name), std::move(method));
    return *this;
}

PluginObject& PluginObject::Field(std::string name, PluginValue value) {
    return Field(std::move(name), Constant(std::move(value)));
}

PluginObject& PluginObject::Field(std::string name, PluginFieldGetter getter) {
    _fields.insert_or_assign(std::move(name), std::move(getter));
    return *this;
}

PluginValue PluginObject::Call(std::string_view method, const PluginArgs& args) const {
    const auto it = _methods.find(method);
    if (it == _methods.end()) throw PluginError("plug-in method not found: " + _className + "." + std::string(method));
    return it->second(args);
}

PluginValue PluginObject::Get(std::string_view field) const {
    const auto it = _fields.find(field);
    if (it == _fields.end()) throw PluginError("plug-in field not found: " + _className + "." + std::string(field));
    return it->second();
}

PluginClass& PluginClass::StaticMethod(std::string name, PluginMethod method) {
    _staticMethods.insert_or_assign(std::move(name), std::move(method));
    return *this;
}

PluginClass& PluginClass::StaticField(std::string name, PluginValue value) {
    return StaticField(std::move(name), Constant(std::move(value)));
}

PluginClass& PluginClass::StaticField(std::string name, PluginFieldGetter getter) {
    _staticFields.insert_or_assign(std::move(name), std::move(getter));
    return *this;
}

PluginClass& PluginClass::Constructor(std::function<PluginObjectPtr(const PluginArgs&)> constructor) {
    _constructor = std::move(constructor);
    return *this;
}

PluginObjectHandle::PluginObjectHandle(PluginObjectPtr object) : _object(std::move(object)) {
    if (_object) plugin_detail::CountOpened();
}

PluginObjectHandle::PluginObjectHandle(PluginObjectHandle&& other) noexcept
    : _object(std::move(other._object)), _released(other._released) {
    other._object = nullptr;
}

PluginObjectHandle& PluginObjectHandle::operator=(PluginObjectHandle&& other) noexcept {
    if (this != &other) {
        Release();
        _object = std::move(other._object);
        _released = other._released;
        other._object = nullptr;
    }
    return *this;
}

void PluginObjectHandle::Release() {
    if (_object) {
        plugin_detail::CountReleased();
        _object = nullptr;
        _released = true;
    }
}

PluginMethodId PluginObjectHandle::GetMethodId(std::string_view method) const {
    const PluginObject& object = Checked();
    const PluginMethod* found = object.FindMethod(method);
    if (!found) throw PluginError("plug-in method not found: " + object.ClassName() + "." + std::string(method));
    return PluginMethodId(std::string(method), *found);
}

const PluginObject& PluginObjectHandle::Checked() const {
    if (_released) throw PluginError("plug-in object handle used after release");
    if (!_object) throw PluginError("plug-in call on a null object");
    return *_object;
}

PluginClassHandle::PluginClassHandle(std::string name, std::shared_ptr<const PluginClass> definition)
    : _name(std::move(name)), _definition(std::move(definition)) {
    plugin_detail::CountOpened();
}

PluginClassHandle::PluginClassHandle(PluginClassHandle&& other) noexcept
    : _name(std::move(other._name)), _definition(std::move(other._definition)) {
    other._definition = nullptr;
}

PluginClassHandle& PluginClassHandle::operator=(PluginClassHandle&& other) noexcept {
    if (this != &other) {
        Release();
        _name = std::move(other._name);
        _definition = std::move(other._definition);
        other._definition = nullptr;
    }
    return *this;
}

void PluginClassHandle::Release() {
    if (_definition) {
        plugin_detail::CountReleased();
        _definition = nullptr;
    }
}

const PluginClass& PluginClassHandle::Checked() const {
    if (!_definition) throw PluginError("plug-in class handle used after release: " + _name);
    return *_definition;
}

PluginValue PluginClassHandle::InvokeStatic(std::string_view method, const PluginArgs& args) const {
    const PluginClass& definition = Checked();
    const auto it = definition._staticMethods.find(method);
    if (it == definition._staticMethods.end())
        throw PluginError("plug-in method not found: " + _name + "." + std::string(method));
    return it->second(args);
}

PluginValue PluginClassHandle::ReadStatic(std::string_view field) const {
    const PluginClass& definition = Checked();
    const auto it = definition._staticFields.find(field);
    if (it == definition._staticFields.end())
        throw PluginError("plug-in field not found: " + _name + "." + std::string(field));
    return it->second();
}

void PlatformPlugins::RegisterClass(std::string className, PluginClass definition) {
    auto& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.classes.insert_or_assign(std::move(className), std::make_shared<const PluginClass>(std::move(definition)));
}

void PlatformPlugins::UnregisterClass(std::string_view className) {
    auto& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    if (const auto it = registry.classes.find(className); it != registry.classes.end()) registry.classes.erase(it);
}

bool PlatformPlugins::HasClass(std::string_view className) {
    auto& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.classes.find(className) != registry.classes.end();
}

PluginClassHandle PlatformPlugins::FindClass(std::string_view className) {
    std::shared_ptr<const PluginClass> definition;
    {
        auto& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        if (const auto it = registry.classes.find(className); it != registry.classes.end()) definition = it->second;
    }
    if (!definition) throw PluginError("plug-in class not found: " + std::string(className));
    return PluginClassHandle(std::string(className), std::move(definition));
}

PluginObjectHandle PlatformPlugins::Construct(std::string_view className, const PluginArgs& args) {
    PluginClassHandle type = FindClass(className);
    const PluginClass& definition = type.Checked();
    if (!definition._constructor) throw PluginError("plug-in class has no constructor: " + std::string(className));
    PluginObjectPtr object = definition._constructor(args);
    if (!object) throw PluginError("plug-in constructor gave no object: " + std::string(className));
    return PluginObjectHandle(std::move(object));
}

int PlatformPlugins::OpenHandleCount() { return GetRegistry().openHandles.load(); }

void PlatformPlugins::Clear() {
    (void)registered;
    auto& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.classes.clear();
    registry.openHandles.store(0);
}

}  // namespace engine
