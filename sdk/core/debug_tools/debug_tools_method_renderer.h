#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/debug_tools/debug_method.h"

namespace engine {
class SceneObject;
}

namespace bfn {

class IDebugToolsMethodRenderer {
public:
    virtual ~IDebugToolsMethodRenderer() = default;
    // The element drawing the method, made under `parent`, or none.
    virtual engine::SceneObject* RenderDebugMethod(const std::shared_ptr<DebugMethod>& debugMethod,
                                                   engine::SceneObject* parent) = 0;
};

// Draws one method in a container of the class "debug-tools-container": its
// custom drawer's UI; or, without parameters, a button (nothing or a task
// returned), a toggle (a bool) or a read-only text field (a string or
// anything else) showing what one call returned; or, with parameters, a
// field per parameter in a "param-row" and an "Execute" button. The
// method's button (its "Execute" when it has parameters) and its field are
// named after the method without its blanks, so scripts can reach them.
class DebugToolsMethodRenderer final : public IDebugToolsMethodRenderer {
public:
    static constexpr const char* ContainerClass = "debug-tools-container";
    static constexpr const char* ParamRowClass = "param-row";

    engine::SceneObject* RenderDebugMethod(const std::shared_ptr<DebugMethod>& debugMethod,
                                           engine::SceneObject* parent) override;

    // What the "Execute" button does: converts each parameter's entered
    // value (a warning, and the kind's default, for one that does not
    // convert) and calls the method; a failing call is logged.
    static void Execute(const DebugMethod& debugMethod);

    // The entered value as the parameter's kind, or none when it does not
    // convert (nothing entered counts as not converting for a number or a
    // bool).
    static std::optional<std::any> ConvertParameter(const std::any& raw, const DebugParameter& parameter);
    static std::any DefaultValue(const DebugParameter& parameter);
};

// An element name from a caption: the caption without its blanks.
std::string DebugElementName(const std::string& caption);

}  // namespace bfn
