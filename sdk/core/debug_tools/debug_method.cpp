/*
 * Builds a debug method from its declared parts and runs it through the stored invoker.
 */
#include "sdk/core/debug_tools/debug_method.h"

#include <utility>

namespace bfn {

namespace {

std::shared_ptr<IDebugMethodDrawer<engine::SceneObject>> MakeDrawer(const DebugMethodAttribute& attribute) {
    if (!attribute.CustomDrawerType) return nullptr;
    // A drawer over anything but scene objects cannot draw into the panel.
    return std::dynamic_pointer_cast<IDebugMethodDrawer<engine::SceneObject>>(attribute.CustomDrawerType());
}

}  // namespace

// MakeDrawer reads only CustomDrawerType, so it still works after Name and Category have been
// moved out of the attribute.
DebugMethod::DebugMethod(DebugMethodAttribute attribute, DebugReturnKind returnKind,
                         std::vector<DebugParameter> parameters, std::weak_ptr<void> targetInstance, bool isStatic,
                         Invoker invoker)
    : _name(std::move(attribute.Name)),
      _category(std::move(attribute.Category)),
      _returnKind(returnKind),
      _parameters(std::move(parameters)),
      _targetInstance(std::move(targetInstance)),
      _isStatic(isStatic),
      _customDrawer(MakeDrawer(attribute)),
      _invoker(std::move(invoker)) {
    // Three parameters give three empty slots; without parameters the optional stays unset.
    if (!_parameters.empty()) _parameterValues.emplace(_parameters.size());
}

// The check for a vanished target sits in the invoker that DebugMethodRepository wraps around
// instance methods.
std::any DebugMethod::Invoke(const std::vector<std::any>& arguments) const { return _invoker(arguments); }

}  // namespace bfn
