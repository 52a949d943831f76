#include "sdk/core/debug_tools/debug_method.h"

#include <stdexcept>
#include <utility>

namespace bfn {

DebugMethod::DebugMethod(DebugMethodAttribute attribute, std::vector<std::string> parameters,
                         std::weak_ptr<void> targetInstance, Invoker invoker)
    : _name(std::move(attribute.Name)),
      _category(std::move(attribute.Category)),
      _parameters(std::move(parameters)),
      _parameterValues(_parameters.size()),
      _targetInstance(std::move(targetInstance)),
      _customDrawer(attribute.CustomDrawerType ? attribute.CustomDrawerType() : nullptr),
      _invoker(std::move(invoker)) {}

std::any DebugMethod::Invoke(const std::vector<std::any>& arguments) const { return _invoker(arguments); }

}  // namespace bfn
