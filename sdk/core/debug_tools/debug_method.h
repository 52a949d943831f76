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

// Builds the controls of one debug method inside `root` and returns the
// element to show.
class DebugMethodDrawer {
public:
    virtual ~DebugMethodDrawer() = default;
    virtual engine::SceneObject* CreateUi(const DebugMethod& debugMethod, engine::SceneObject* root) = 0;
};

// The mark of a debug method: how the debug tools list it, and the drawer
// that builds its UI instead of the generic one.
struct DebugMethodAttribute {
    std::string Name;
    std::optional<std::string> Category;
    std::function<std::shared_ptr<DebugMethodDrawer>()> CustomDrawerType;
};

// One debug method of T as T declares it, in T's table:
//   static std::vector<bfn::DebugMethodDeclaration<T>> DebugMethods();
template <typename T>
struct DebugMethodDeclaration {
    DebugMethodAttribute Attribute;
    std::vector<std::string> Parameters;
    std::function<std::any(T& target, const std::vector<std::any>& arguments)> Method;
};

// A registered debug method, bound to its target. The repository does not
// keep the target alive: a method whose target is gone refuses to run.
class DebugMethod {
public:
    using Invoker = std::function<std::any(const std::vector<std::any>& arguments)>;

    DebugMethod(DebugMethodAttribute attribute, std::vector<std::string> parameters, std::weak_ptr<void> targetInstance,
                Invoker invoker);

    const std::string& Name() const { return _name; }
    const std::optional<std::string>& Category() const { return _category; }
    const std::vector<std::string>& Parameters() const { return _parameters; }
    // What the generic drawer has entered for each parameter.
    std::vector<std::any>& ParameterValues() { return _parameterValues; }
    // None while the target is gone.
    std::shared_ptr<void> TargetInstance() const { return _targetInstance.lock(); }
    // None when the generic drawer serves.
    const std::shared_ptr<DebugMethodDrawer>& CustomDrawer() const { return _customDrawer; }

    // Calls the method on its target. Throws std::logic_error when the
    // target is gone, and whatever the method throws.
    std::any Invoke(const std::vector<std::any>& arguments = {}) const;

private:
    std::string _name;
    std::optional<std::string> _category;
    std::vector<std::string> _parameters;
    std::vector<std::any> _parameterValues;
    std::weak_ptr<void> _targetInstance;
    std::shared_ptr<DebugMethodDrawer> _customDrawer;
    Invoker _invoker;
};

}  // namespace bfn
