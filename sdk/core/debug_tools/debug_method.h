#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace bfn {

class DebugMethod;

// Builds the controls of one debug method inside a root and returns the
// element to show. IDebugMethodDrawer<> is the untyped form the debug tools
// call; IDebugMethodDrawer<T> the form over one kind of UI element.
template <typename T = void>
class IDebugMethodDrawer {
public:
    virtual ~IDebugMethodDrawer() = default;
    virtual T* CreateUi(const DebugMethod& debugMethod, T* root) = 0;
};

template <>
class IDebugMethodDrawer<void> {
public:
    virtual ~IDebugMethodDrawer() = default;
    // An empty value when the drawer cannot draw into that root.
    virtual std::any CreateUi(const DebugMethod& debugMethod, std::any root) = 0;
};

// The base of drawers: the untyped call reaches the typed one when the root
// is a T, and gives nothing otherwise.
template <typename T>
class DebugMethodDrawer : public IDebugMethodDrawer<>, public IDebugMethodDrawer<T> {
public:
    using IDebugMethodDrawer<T>::CreateUi;
    std::any CreateUi(const DebugMethod& debugMethod, std::any root) final {
        if (T* const* typed = std::any_cast<T*>(&root)) return std::any(CreateUi(debugMethod, *typed));
        return {};
    }
};

// The mark of a debug method: how the debug tools list it, and the drawer
// that builds its UI instead of the generic one.
struct DebugMethodAttribute {
    std::string Name;
    std::optional<std::string> Category;
    std::function<std::shared_ptr<IDebugMethodDrawer<>>()> CustomDrawerType;
};

// What a method gives back, which decides how the panel draws it: a button
// for none or a task, a toggle for a bool, a text field for the others.
enum class DebugReturnKind { None, Task, Bool, String, Other };

// The kind of one parameter, which decides its input field.
enum class DebugParameterKind { Int, Float, Bool, String, Other };

struct DebugParameter {
    std::string Name;
    DebugParameterKind Kind = DebugParameterKind::String;
    // Shown for an unsupported kind.
    std::string TypeName;

    static DebugParameter Int(std::string name) { return {std::move(name), DebugParameterKind::Int, "int"}; }
    static DebugParameter Float(std::string name) { return {std::move(name), DebugParameterKind::Float, "float"}; }
    static DebugParameter Bool(std::string name) { return {std::move(name), DebugParameterKind::Bool, "bool"}; }
    static DebugParameter String(std::string name) { return {std::move(name), DebugParameterKind::String, "string"}; }
    static DebugParameter Other(std::string name, std::string typeName) {
        return {std::move(name), DebugParameterKind::Other, std::move(typeName)};
    }
};

// One debug method of T as T declares it, in T's table, in the order T
// lists them:
//   static std::vector<bfn::DebugMethodDeclaration<T>> DebugMethods();
// An instance method sets Method, a static one StaticMethod. The arguments
// come in the parameters' order, each of its kind's C++ type (int,
// float, bool, std::string) or, for Other, whatever the caller stored.
template <typename T>
struct DebugMethodDeclaration {
    DebugMethodAttribute Attribute;
    DebugReturnKind ReturnKind = DebugReturnKind::None;
    std::vector<DebugParameter> Parameters;
    std::function<std::any(T& target, const std::vector<std::any>& arguments)> Method;
    std::function<std::any(const std::vector<std::any>& arguments)> StaticMethod;

    bool IsStatic() const { return static_cast<bool>(StaticMethod); }
};

// A registered debug method, bound to its target when it has one. The
// repository does not keep the target alive: a method whose target is gone
// refuses to run.
class DebugMethod {
public:
    using Invoker = std::function<std::any(const std::vector<std::any>& arguments)>;

    // `targetInstance` is empty for a static method.
    DebugMethod(DebugMethodAttribute attribute, DebugReturnKind returnKind, std::vector<DebugParameter> parameters,
                std::weak_ptr<void> targetInstance, bool isStatic, Invoker invoker);

    const std::string& Name() const { return _name; }
    const std::optional<std::string>& Category() const { return _category; }
    DebugReturnKind ReturnKind() const { return _returnKind; }
    const std::vector<DebugParameter>& Parameters() const { return _parameters; }
    // What the generic drawer has entered for each parameter, one raw slot
    // per parameter, all empty at first; none without parameters.
    std::optional<std::vector<std::any>>& ParameterValues() { return _parameterValues; }
    const std::optional<std::vector<std::any>>& ParameterValues() const { return _parameterValues; }
    bool IsStatic() const { return _isStatic; }
    // None for a static method and while the target is gone.
    std::shared_ptr<void> TargetInstance() const { return _targetInstance.lock(); }
    // None when the generic drawer serves: a drawer is kept only when it
    // draws into scene objects.
    const std::shared_ptr<IDebugMethodDrawer<engine::SceneObject>>& CustomDrawer() const { return _customDrawer; }

    // Calls the method on its target. Throws std::logic_error when the
    // target is gone, and whatever the method throws.
    std::any Invoke(const std::vector<std::any>& arguments = {}) const;

private:
    std::string _name;
    std::optional<std::string> _category;
    DebugReturnKind _returnKind;
    std::vector<DebugParameter> _parameters;
    std::optional<std::vector<std::any>> _parameterValues;
    std::weak_ptr<void> _targetInstance;
    bool _isStatic;
    std::shared_ptr<IDebugMethodDrawer<engine::SceneObject>> _customDrawer;
    Invoker _invoker;
};

}  // namespace bfn
