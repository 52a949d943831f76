#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The stand-in for the phone's Java bridge: plug-in classes registered by
// their Java class name, with static methods and fields, constructors, and
// instances with methods and fields. The desktop app registers desktop
// implementations; tests register fakes. Callers reach them through handles
// that they release (a handle also releases itself when it goes away).
//
// A missing class, method or field, a missing constructor, a result of
// another kind than asked for, or a handle used after release throws
// PluginError. An exception thrown by a plug-in's own code reaches the caller
// unchanged. The registry may be used from any thread; plug-ins called from
// several threads guard their own state.

class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PluginObject;
using PluginObjectPtr = std::shared_ptr<PluginObject>;

// A value crossing the bridge: null, boolean, int, long, string, object, an
// array of longs or of ints (Java's long[] and int[]), float or double.
using PluginLongArray = std::vector<std::int64_t>;
using PluginIntArray = std::vector<std::int32_t>;
using PluginValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, PluginObjectPtr,
                                 PluginLongArray, PluginIntArray, float, double>;
using PluginArgs = std::vector<PluginValue>;
using PluginMethod = std::function<PluginValue(const PluginArgs&)>;
using PluginFieldGetter = std::function<PluginValue()>;

// "null", "boolean", "int", "long", "string", "object", "long[]", "int[]",
// "float" or "double".
std::string_view PluginValueKindName(const PluginValue& value);

// An instance living on the plug-in side.
class PluginObject {
public:
    explicit PluginObject(std::string className) : _className(std::move(className)) {}

    PluginObject& Method(std::string name, PluginMethod method);
    PluginObject& Field(std::string name, PluginValue value);
    PluginObject& Field(std::string name, PluginFieldGetter getter);

    const std::string& ClassName() const { return _className; }
    bool HasMethod(std::string_view method) const { return _methods.find(method) != _methods.end(); }
    // The method of that name, or null.
    const PluginMethod* FindMethod(std::string_view method) const {
        const auto it = _methods.find(method);
        return it == _methods.end() ? nullptr : &it->second;
    }
    PluginValue Call(std::string_view method, const PluginArgs& args) const;
    PluginValue Get(std::string_view field) const;

private:
    std::string _className;
    std::map<std::string, PluginMethod, std::less<>> _methods;
    std::map<std::string, PluginFieldGetter, std::less<>> _fields;
};

// The definition of a plug-in class, registered under its Java class name.
class PluginClass {
public:
    PluginClass& StaticMethod(std::string name, PluginMethod method);
    PluginClass& StaticField(std::string name, PluginValue value);
    PluginClass& StaticField(std::string name, PluginFieldGetter getter);
    PluginClass& Constructor(std::function<PluginObjectPtr(const PluginArgs&)> constructor);

private:
    friend class PluginClassHandle;
    friend struct PlatformPlugins;
    std::map<std::string, PluginMethod, std::less<>> _staticMethods;
    std::map<std::string, PluginFieldGetter, std::less<>> _staticFields;
    std::function<PluginObjectPtr(const PluginArgs&)> _constructor;
};

class PluginObjectHandle;

// A method of one plug-in object, looked up once by name and then called
// without another look-up. An empty id stands for no method.
class PluginMethodId {
public:
    PluginMethodId() = default;
    explicit operator bool() const { return static_cast<bool>(_method); }
    const std::string& Name() const { return _name; }

private:
    friend class PluginObjectHandle;
    PluginMethodId(std::string name, PluginMethod method) : _name(std::move(name)), _method(std::move(method)) {}
    std::string _name;
    PluginMethod _method;
};

namespace plugin_detail {

template <typename T>
PluginValue ToValue(T&& arg);

// Converts a call's result to what the caller asked for, strictly: an int
// method read as long is a caller mistake worth a clear error.
template <typename R>
R FromValue(PluginValue&& value, const std::string& what);

void CountOpened();
void CountReleased();

}  // namespace plugin_detail

// A caller's reference to a plug-in instance; move-only. An empty handle
// stands for a null object.
class PluginObjectHandle {
public:
    PluginObjectHandle() = default;
    explicit PluginObjectHandle(PluginObjectPtr object);
    PluginObjectHandle(PluginObjectHandle&& other) noexcept;
    PluginObjectHandle& operator=(PluginObjectHandle&& other) noexcept;
    PluginObjectHandle(const PluginObjectHandle&) = delete;
    PluginObjectHandle& operator=(const PluginObjectHandle&) = delete;
    ~PluginObjectHandle() { Release(); }

    explicit operator bool() const { return _object != nullptr; }
    const PluginObjectPtr& Object() const { return _object; }

    // Whether the object answers to the method: a look-up made once, before
    // calling, by callers that must fail early. Throws as a call would on a
    // null or released handle.
    bool HasMethod(std::string_view method) const { return Checked().HasMethod(method); }

    template <typename R = void, typename... Args>
    R Call(std::string_view method, Args&&... args) {
        PluginArgs list{plugin_detail::ToValue(std::forward<Args>(args))...};
        const PluginObject& object = Checked();
        PluginValue result = object.Call(method, list);
        return plugin_detail::FromValue<R>(std::move(result), "method " + object.ClassName() + "." + std::string(method));
    }

    template <typename R>
    R Get(std::string_view field) {
        const PluginObject& object = Checked();
        PluginValue result = object.Get(field);
        return plugin_detail::FromValue<R>(std::move(result), "field " + object.ClassName() + "." + std::string(field));
    }

    // Looks the method up once; throws PluginError when the object has no
    // method of that name (or the handle is null or released).
    PluginMethodId GetMethodId(std::string_view method) const;

    // Calls a method by the id looked up on this handle's object.
    template <typename R = void, typename... Args>
    R CallById(const PluginMethodId& id, Args&&... args) {
        PluginArgs list{plugin_detail::ToValue(std::forward<Args>(args))...};
        const PluginObject& object = Checked();
        if (!id) throw PluginError("plug-in method id is empty on " + object.ClassName());
        PluginValue result = id._method(list);
        return plugin_detail::FromValue<R>(std::move(result), "method " + object.ClassName() + "." + id._name);
    }

    void Release();

private:
    const PluginObject& Checked() const;
    PluginObjectPtr _object;
    bool _released = false;
};

// A caller's reference to a registered plug-in class; move-only.
class PluginClassHandle {
public:
    PluginClassHandle(PluginClassHandle&& other) noexcept;
    PluginClassHandle& operator=(PluginClassHandle&& other) noexcept;
    PluginClassHandle(const PluginClassHandle&) = delete;
    PluginClassHandle& operator=(const PluginClassHandle&) = delete;
    ~PluginClassHandle() { Release(); }

    const std::string& ClassName() const { return _name; }

    template <typename R = void, typename... Args>
    R CallStatic(std::string_view method, Args&&... args) {
        PluginArgs list{plugin_detail::ToValue(std::forward<Args>(args))...};
        PluginValue result = InvokeStatic(method, list);
        return plugin_detail::FromValue<R>(std::move(result), "method " + _name + "." + std::string(method));
    }

    template <typename R>
    R GetStatic(std::string_view field) {
        PluginValue result = ReadStatic(field);
        return plugin_detail::FromValue<R>(std::move(result), "field " + _name + "." + std::string(field));
    }

    void Release();

private:
    friend struct PlatformPlugins;
    PluginClassHandle(std::string name, std::shared_ptr<const PluginClass> definition);
    PluginValue InvokeStatic(std::string_view method, const PluginArgs& args) const;
    PluginValue ReadStatic(std::string_view field) const;
    const PluginClass& Checked() const;

    std::string _name;
    std::shared_ptr<const PluginClass> _definition;
};

struct PlatformPlugins {
    // Registering a name again replaces the earlier class.
    static void RegisterClass(std::string className, PluginClass definition);
    static void UnregisterClass(std::string_view className);
    static bool HasClass(std::string_view className);

    // Throws PluginError when no class of that name is registered.
    static PluginClassHandle FindClass(std::string_view className);

    // A new instance made by the class's constructor with these arguments.
    template <typename... Args>
    static PluginObjectHandle NewObject(std::string_view className, Args&&... args) {
        PluginArgs list{plugin_detail::ToValue(std::forward<Args>(args))...};
        return Construct(className, list);
    }

    // Class and object handles made and not yet released: lets a test check
    // that callers release what they take.
    static int OpenHandleCount();

    static void Clear();

private:
    static PluginObjectHandle Construct(std::string_view className, const PluginArgs& args);
};

namespace plugin_detail {

template <typename T>
PluginValue ToValue(T&& arg) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return std::monostate{};
    } else if constexpr (std::is_same_v<D, bool>) {
        return arg;
    } else if constexpr (std::is_integral_v<D>) {
        if constexpr (sizeof(D) < 4 || (sizeof(D) == 4 && std::is_signed_v<D>)) {
            return static_cast<std::int32_t>(arg);
        } else {
            return static_cast<std::int64_t>(arg);
        }
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(arg));
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        // Each keeps its own width: Java overloads tell float from double.
        return arg;
    } else if constexpr (std::is_same_v<D, PluginObjectHandle>) {
        return arg.Object();
    } else if constexpr (std::is_same_v<D, PluginObjectPtr>) {
        return arg;
    } else if constexpr (std::is_same_v<D, PluginValue>) {
        return arg;
    } else if constexpr (std::is_same_v<D, PluginLongArray> || std::is_same_v<D, PluginIntArray>) {
        return PluginValue(std::forward<T>(arg));
    } else {
        static_assert(sizeof(D) == 0, "this type cannot cross the plug-in bridge");
    }
}

[[noreturn]] void ThrowKind(const std::string& what, const PluginValue& value, std::string_view expected);

template <typename R>
R FromValue(PluginValue&& value, const std::string& what) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, bool> || std::is_same_v<R, std::int32_t> || std::is_same_v<R, std::int64_t> ||
                         std::is_same_v<R, float> || std::is_same_v<R, double>) {
        if (auto* v = std::get_if<R>(&value)) return *v;
        ThrowKind(what, value,
                  std::is_same_v<R, bool>           ? "boolean"
                  : std::is_same_v<R, std::int32_t> ? "int"
                  : std::is_same_v<R, std::int64_t> ? "long"
                  : std::is_same_v<R, float>        ? "float"
                                                    : "double");
    } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        if (auto* v = std::get_if<std::string>(&value)) return std::move(*v);
        ThrowKind(what, value, "string");
    } else if constexpr (std::is_same_v<R, PluginObjectHandle>) {
        if (std::holds_alternative<std::monostate>(value)) return PluginObjectHandle();
        if (auto* v = std::get_if<PluginObjectPtr>(&value)) return PluginObjectHandle(std::move(*v));
        ThrowKind(what, value, "object");
    } else if constexpr (std::is_same_v<R, PluginLongArray> || std::is_same_v<R, PluginIntArray>) {
        if (auto* v = std::get_if<R>(&value)) return std::move(*v);
        ThrowKind(what, value, std::is_same_v<R, PluginLongArray> ? "long[]" : "int[]");
    } else if constexpr (std::is_same_v<R, PluginValue>) {
        return std::move(value);
    } else {
        static_assert(sizeof(R) == 0, "ask for void, bool, int32_t, int64_t, float, double, optional<string>, PluginObjectHandle, an array or PluginValue");
    }
}

}  // namespace plugin_detail

}  // namespace engine
