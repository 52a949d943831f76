/*
 * Turns a debug method into UI elements and runs it from them. Drawing picks the controls by the
 * method's parameters and return kind; a query without parameters is called while it is drawn, and
 * its answer is shown. Edits go straight into the method's ParameterValues slots, which Execute
 * reads on a click, converts to each parameter's kind and passes on, so the slots are the only
 * link between the fields and the call. A std::exception thrown by the method is logged, both
 * while drawing and on a click.
 */
#include "sdk/core/debug_tools/debug_tools_method_renderer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "sdk/core/debug_tools/debug_tools_elements.h"

namespace bfn {

namespace {

constexpr float kFontSize = 34.0f;
constexpr float kRowHeight = 72.0f;
constexpr int kFieldCharacterLimit = 1000;
const engine::Color kInk{0.08f, 0.08f, 0.1f, 1.0f};
const engine::Color kButtonColor{0.82f, 0.84f, 0.9f, 1.0f};
const engine::Color kFieldColor{1.0f, 1.0f, 1.0f, 0.9f};

// Minimum and preferred height are equal, which leaves a layout group no range in which to shrink
// the row. Callers add widths to the returned component.
engine::LayoutElement* SizeRow(engine::SceneObject& object, float height) {
    auto* element = object.AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);
    return element;
}

// Rich text is off so that a value with angle brackets appears as written. The text takes no
// raycasts, which leaves taps to the button or field it lies on.
engine::Text* AddText(engine::SceneObject& object, const std::string& value, bool bold = false) {
    auto* text = object.AddComponent<engine::Text>();
    text->text = value;
    text->fontSize = kFontSize;
    text->color = kInk;
    text->richText = false;
    text->wordWrap = false;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    if (bold) text->fontStyle = engine::FontStyleBold;
    return text;
}

// A child filling its parent, inset at the left.
engine::SceneObject* Inset(const std::string& name, engine::SceneObject* parent, float left) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // The anchors span the whole parent, so the offsets act as margins, whatever size the parent
    // takes.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({left, 0.0f});
    rect->SetOffsetMax({-8.0f, 0.0f});
    return object;
}

engine::Text* AddLabel(engine::SceneObject* parent, const std::string& name, const std::string& value, bool bold) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    SizeRow(*object, kRowHeight);
    return AddText(*object, value, bold);
}

engine::Button* AddButton(engine::SceneObject* parent, const std::string& name, const std::string& caption) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    SizeRow(*object, kRowHeight);
    auto* image = object->AddComponent<engine::Image>();
    image->color = kButtonColor;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    AddText(*Inset("Label", object, 16.0f), caption);
    return button;
}

engine::Text* AddCaption(engine::SceneObject* parent, const std::string& caption, float width) {
    engine::SceneObject* object = engine::CreateUIObject("Caption", parent);
    engine::LayoutElement* element = SizeRow(*object, kRowHeight);
    element->SetPreferredWidth(width);
    return AddText(*object, caption);
}

// A text entry labelled with its caption, in a horizontal row of its own.
engine::InputField* AddField(engine::SceneObject* parent, const std::string& name, const std::string& caption,
                             const std::string& value, bool readOnly, bool multiLine) {
    engine::SceneObject* row = engine::CreateUIObject(name, parent);
    const float height = multiLine ? kRowHeight * 3.0f : kRowHeight;
    SizeRow(*row, height);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 12.0f;
    layout->childForceExpandWidth = false;
    AddCaption(row, caption, 260.0f);
    engine::SceneObject* box = engine::CreateUIObject("Field", row);
    engine::LayoutElement* boxSize = SizeRow(*box, height);
    boxSize->SetFlexibleWidth(1.0f);
    boxSize->SetPreferredWidth(300.0f);
    auto* background = box->AddComponent<engine::Image>();
    background->color = kFieldColor;
    auto* field = box->AddComponent<engine::InputField>();
    field->targetGraphic = background;
    field->characterLimit = kFieldCharacterLimit;
    engine::Text* text = AddText(*Inset("Text", box, 10.0f), "");
    text->wordWrap = multiLine;
    if (multiLine) text->alignment = engine::TextAnchor::UpperLeft;
    field->textComponent = text;
    // Filled before the callers attach their listeners and without an event, so drawing a value
    // does not write it back into the method.
    field->SetTextWithoutNotify(value);
    field->interactable = !readOnly;
    return field;
}

DebugToggle* AddToggle(engine::SceneObject* parent, const std::string& name, const std::string& caption, bool value,
                       bool readOnly) {
    engine::Button* button = AddButton(parent, name, caption);
    auto* toggle = button->sceneObject()->AddComponent<DebugToggle>();
    engine::Text* label = button->sceneObject()->GetComponentInChildren<engine::Text>();
    // The value goes in before Bind: with no label yet it is only stored, and Bind then draws it
    // together with the caption.
    toggle->SetValueWithoutNotify(value);
    toggle->Bind(*button, *label, caption, readOnly);
    return toggle;
}

// Writes the shortest decimal form that reads back as the same float, so 0.1f gives "0.1". The
// result's error code is not checked because 32 characters hold any float in this form.
std::string ShortestText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The text form of what a query returned, empty for nothing.
std::string TextOf(const std::any& value) {
    // any_cast matches the exact type and gives null otherwise, so each type needs a line of its
    // own. An unsigned int, for example, falls through to the type's name, whose form depends on
    // the compiler.
    if (!value.has_value()) return {};
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? *text : "";
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return ShortestText(*number);
    if (const auto* number = std::any_cast<double>(&value)) return ShortestText(static_cast<float>(*number));
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    return value.type().name();
}

bool BoolOf(const std::any& value) {
    const auto* flag = std::any_cast<bool>(&value);
    return flag && *flag;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // A text of blanks alone has returned by now, so this search must succeed. For "  ab " the
    // first character is at 2 and the last at 3, which gives a length of 3 - 2 + 1 = 2.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// The whole text must be one number: " 42 " gives 42, while "42px" stops before the end and
// "99999999999" overflows int, so both give none.
std::optional<int> ParseInt(std::string_view text) {
    const std::string trimmed = Trimmed(text);
    int value = 0;
    const char* begin = trimmed.data();
    // std::from_chars takes a leading minus but no plus, so the plus is stepped over.
    if (!trimmed.empty() && trimmed.front() == '+') ++begin;
    const auto result = std::from_chars(begin, trimmed.data() + trimmed.size(), value);
    if (trimmed.empty() || result.ec != std::errc() || result.ptr != trimmed.data() + trimmed.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::string trimmed = Trimmed(text);
    float value = 0.0f;
    const auto result = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // std::from_chars also reads "inf" and "nan", which only the finite check turns away. Text
    // left over after the number fails the whole entry.
    if (trimmed.empty() || result.ec != std::errc() || result.ptr != trimmed.data() + trimmed.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number rounded half to even, when it fits.
std::optional<int> RoundToInt(double value) {
    // A double holds a float or a 32-bit int exactly, so the bounds are compared without rounding:
    // 2147483648.0f is seen to be one above the maximum and refused before the cast, which would
    // be undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(rounded);
}

// Commands wait for a click, but queries are called right here, so each drawing runs them again,
// side effects included. The call is an argument, evaluated before AddToggle or AddField begins,
// so a query that throws leaves no half-made control behind.
void DrawWithoutParameters(const std::shared_ptr<DebugMethod>& debugMethod, engine::SceneObject* container) {
    const std::string name = DebugElementName(debugMethod->Name());
    switch (debugMethod->ReturnKind()) {
        case DebugReturnKind::None:
        case DebugReturnKind::Task: {
            engine::Button* button = AddButton(container, name, debugMethod->Name());
            // The button does not keep the method alive; a click after its release does nothing.
            button->onClick.Add([weak = std::weak_ptr<DebugMethod>(debugMethod)] {
                if (const auto method = weak.lock()) DebugToolsMethodRenderer::Execute(*method);
            });
            return;
        }
        case DebugReturnKind::Bool:
            // Shows what the query answered once; the toggle changes nothing.
            AddToggle(container, name, debugMethod->Name(), BoolOf(debugMethod->Invoke()), true);
            return;
        case DebugReturnKind::String:
            AddField(container, name, debugMethod->Name(), TextOf(debugMethod->Invoke()), true, true);
            return;
        case DebugReturnKind::Other:
            AddField(container, name, debugMethod->Name(), TextOf(debugMethod->Invoke()), true, false);
            return;
    }
}

// Needs ParameterValues to be set, with a slot for each parameter in the same order, since slot i
// is shown and written under parameter i. Editing only fills slots; the method runs through the
// Execute button made last.
void DrawWithParameters(const std::shared_ptr<DebugMethod>& debugMethod, engine::SceneObject* container) {
    AddLabel(container, "Title", debugMethod->Name(), true);
    engine::SceneObject* row = engine::CreateUIObject(DebugElementName(debugMethod->Name()) + "Parameters", container);
    DebugStyleClasses::Add(*row, DebugToolsMethodRenderer::ParamRowClass);
    auto* rowLayout = row->AddComponent<engine::VerticalLayoutGroup>();
    rowLayout->spacing = 6.0f;
    rowLayout->childForceExpandHeight = false;
    const std::weak_ptr<DebugMethod> weak = debugMethod;
    const std::vector<DebugParameter>& parameters = debugMethod->Parameters();
    std::vector<std::any>& values = *debugMethod->ParameterValues();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const DebugParameter& parameter = parameters[i];
        const std::any& stored = values[i];
        // Each listener gets its own copy and with it its own index. The method is looked up again
        // at every edit, so an edit after it is gone is dropped.
        const auto store = [weak, i](std::any value) {
            if (const auto method = weak.lock()) (*method->ParameterValues())[i] = std::move(value);
        };
        switch (parameter.Kind) {
            case DebugParameterKind::Int: {
                // A slot without an int shows as 0, but drawing does not change it. If it is empty
                // and left alone, Execute falls back to the default, which is the same 0.
                const auto* number = std::any_cast<int>(&stored);
                engine::InputField* field =
                    AddField(row, parameter.Name, parameter.Name, std::to_string(number ? *number : 0), false, false);
                field->onValueChanged.Add([store](const std::string& text) {
                    // Text that is no number is kept as typed; Execute warns.
                    if (const auto value = ParseInt(text)) store(*value);
                    else store(text);
                });
                break;
            }
            case DebugParameterKind::Float: {
                const auto* number = std::any_cast<float>(&stored);
                engine::InputField* field =
                    AddField(row, parameter.Name, parameter.Name, ShortestText(number ? *number : 0.0f), false, false);
                // The slot's type follows the text: "1.5" stores a float, while "1.5x" stores a
                // string, which ConvertParameter later refuses.
                field->onValueChanged.Add([store](const std::string& text) {
                    if (const auto value = ParseFloat(text)) store(*value);
                    else store(text);
                });
                break;
            }
            case DebugParameterKind::Bool: {
                DebugToggle* toggle = AddToggle(row, parameter.Name, parameter.Name, BoolOf(stored), false);
                toggle->onValueChanged.Add([store](bool value) { store(value); });
                break;
            }
            case DebugParameterKind::String: {
                engine::InputField* field = AddField(row, parameter.Name, parameter.Name, TextOf(stored), false, false);
                field->onValueChanged.Add([store](const std::string& text) { store(text); });
                break;
            }
            case DebugParameterKind::Other:
                // This kind has no editor, so the slot keeps what it held and ConvertParameter
                // hands it on unconverted.
                AddLabel(row, parameter.Name, parameter.Name + ": Unsupported (" + parameter.TypeName + ")", false);
                break;
        }
    }
    // The method's own button is its "Execute".
    engine::Button* execute = AddButton(container, DebugElementName(debugMethod->Name()), "Execute");
    execute->onClick.Add([weak] {
        if (const auto method = weak.lock()) DebugToolsMethodRenderer::Execute(*method);
    });
}

}  // namespace

// Captions that differ only in blanks get the same name: "Add Coins" and "AddCoins" both become
// "AddCoins".
std::string DebugElementName(const std::string& caption) {
    std::string name;
    // The cast is needed because std::isspace is undefined for a negative char, which a byte of
    // UTF-8 text can be.
    for (const char c : caption)
        if (!std::isspace(static_cast<unsigned char>(c))) name += c;
    return name;
}

// Returns null for a null method, and for a custom drawer that draws nothing, after removing the
// container. Otherwise a custom drawer's own element is returned, not the container around it.
engine::SceneObject* DebugToolsMethodRenderer::RenderDebugMethod(const std::shared_ptr<DebugMethod>& debugMethod,
                                                                 engine::SceneObject* parent) {
    if (!debugMethod) return nullptr;
    engine::SceneObject* container = engine::CreateUIObject(ContainerClass, parent);
    DebugStyleClasses::Add(*container, ContainerClass);
    auto* layout = container->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 8.0f;
    layout->childForceExpandHeight = false;
    try {
        if (const auto& drawer = debugMethod->CustomDrawer()) {
            engine::SceneObject* drawn = drawer->CreateUi(*debugMethod, container);
            if (!drawn) engine::Destroy(container);
            return drawn;
        }
        if (debugMethod->Parameters().empty()) DrawWithoutParameters(debugMethod, container);
        else DrawWithParameters(debugMethod, container);
    } catch (const std::exception& e) {
        // A query that fails while it is drawn costs its own entry, not the panel.
        engine::Log::Error("Error executing " + debugMethod->Name() + ": " + e.what());
        // The message takes the name the method's control would have had, so a lookup by that name
        // still finds an element.
        AddLabel(container, DebugElementName(debugMethod->Name()), debugMethod->Name() + ": " + e.what(), false);
    }
    return container;
}

// Converted values go into a local list and the slots keep what was entered. One bad value does
// not stop the call: a default takes its place, so the arguments still match the parameters in
// count and order.
void DebugToolsMethodRenderer::Execute(const DebugMethod& debugMethod) {
    std::vector<std::any> arguments;
    const std::vector<DebugParameter>& parameters = debugMethod.Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::any raw = debugMethod.ParameterValues() ? (*debugMethod.ParameterValues())[i] : std::any();
        std::optional<std::any> converted = ConvertParameter(raw, parameters[i]);
        if (!converted) {
            engine::Log::Warning("Could not convert parameter: " + parameters[i].Name);
            converted = DefaultValue(parameters[i]);
        }
        arguments.push_back(std::move(*converted));
    }
    try {
        debugMethod.Invoke(arguments);
    } catch (const std::exception& e) {
        engine::Log::Error("Error executing " + debugMethod.Name() + ": " + e.what());
    } catch (...) {
        engine::Log::Error("Error executing " + debugMethod.Name() + ": unknown error");
    }
}

std::optional<std::any> DebugToolsMethodRenderer::ConvertParameter(const std::any& raw,
                                                                   const DebugParameter& parameter) {
    // At most one of these pointers is set, since any_cast asks for the exact type. A double or
    // std::int64_t matches none, so it does not convert to a number or a bool.
    const auto* text = std::any_cast<std::string>(&raw);
    const auto* integer = std::any_cast<int>(&raw);
    const auto* single = std::any_cast<float>(&raw);
    const auto* flag = std::any_cast<bool>(&raw);
    switch (parameter.Kind) {
        case DebugParameterKind::Int:
            if (integer) return std::any(*integer);
            if (single) {
                // A float is rounded but a text is not: 7.6 becomes 8, while the text "7.6" fails
                // in ParseInt.
                if (const auto rounded = RoundToInt(*single)) return std::any(*rounded);
                return std::nullopt;
            }
            if (flag) return std::any(*flag ? 1 : 0);
            if (text) {
                if (const auto value = ParseInt(*text)) return std::any(*value);
            }
            return std::nullopt;
        case DebugParameterKind::Float:
            if (single) return std::any(*single);
            if (integer) return std::any(static_cast<float>(*integer));
            if (flag) return std::any(*flag ? 1.0f : 0.0f);
            if (text) {
                if (const auto value = ParseFloat(*text)) return std::any(*value);
            }
            return std::nullopt;
        case DebugParameterKind::Bool:
            if (flag) return std::any(*flag);
            if (integer) return std::any(*integer != 0);
            if (single) return std::any(*single != 0.0f);
            if (text) {
                std::string lower;
                // Blanks around the word and its case are ignored, so " TRUE " is true, but "1"
                // and "yes" give none.
                for (const char c : Trimmed(*text)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (lower == "true") return std::any(true);
                if (lower == "false") return std::any(false);
            }
            return std::nullopt;
        case DebugParameterKind::String:
            // Nothing entered is an empty text, not a failure.
            if (!raw.has_value()) return std::any(std::string());
            return std::any(TextOf(raw));
        case DebugParameterKind::Other:
            // Even an empty value counts as converted: the optional then holds an empty std::any,
            // so Execute logs no warning.
            return raw;
    }
    return std::nullopt;
}

// For the four supported kinds the default has the exact type a successful conversion gives, so
// the method reads its argument the same way in both cases.
std::any DebugToolsMethodRenderer::DefaultValue(const DebugParameter& parameter) {
    switch (parameter.Kind) {
        case DebugParameterKind::Int: return std::any(0);
        case DebugParameterKind::Float: return std::any(0.0f);
        case DebugParameterKind::Bool: return std::any(false);
        case DebugParameterKind::String: return std::any(std::string());
        case DebugParameterKind::Other: return {};
    }
    return {};
}

}  // namespace bfn
