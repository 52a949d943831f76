/*
 * Adds a debug panel through which a typed URL goes into deep-link processing. Register puts the
 * panel layout and the object's methods into the debug tools; the drawer then builds a panel for
 * the method, Bind wires the button and the field to Execute, and Execute invokes the method with
 * the trimmed text, which ends in SimulateDeepLink. The element names are shared by DefaultLayout,
 * which creates the objects, and by Bind and Execute, which look them up, so both sides must use
 * the same constants.
 */
#include "sdk/core/deep_links/deep_links_debug.h"

#include <any>
#include <string_view>

#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/debug_tools/debug_method_repository.h"
#include "sdk/core/deep_links/deep_links.h"

namespace bfn {

namespace {

constexpr const char* EditorNoteName = "editor_note";
constexpr const char* UrlFieldName = "deeplink_url_field";
constexpr const char* ExecuteButtonName = "execute_button";

// Gives a view into `text`, valid only as long as the characters behind it. For "  a\t" the first
// and last non-blank are both at index 2, so substr(2, 1) gives "a".
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    // Without this return, empty or all-blank text would pass npos to substr as the start, which
    // throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

// The task is not awaited, so the outcome of the processing does not reach the caller.
void DeepLinksDebug::SimulateDeepLink(const std::string& deeplinkUrl) { _deepLinks.ProcessDeeplinkAsync(deeplinkUrl).Forget(); }

void DeepLinksDebug::Register() {
    DebugPanelLayouts::RegisterDefault<SimulateDeepLinkPanel>(SimulateDeepLinkPanel::DefaultLayout);
    // Throws std::bad_weak_ptr when no shared_ptr owns the object.
    DebugMethodRepository::Register(shared_from_this());
}

std::vector<DebugMethodDeclaration<DeepLinksDebug>> DeepLinksDebug::DebugMethods() {
    DebugMethodDeclaration<DeepLinksDebug> simulate;
    simulate.Attribute = {SimulateDeepLinkName, DebugCategory,
                          [] { return std::make_shared<SimulateDeepLinkCustomDataDrawer>(); }};
    simulate.Parameters = {DebugParameter::String("deeplinkUrl")};
    simulate.Method = [](DeepLinksDebug& target, const std::vector<std::any>& arguments) -> std::any {
        // Needs an argument that holds exactly a std::string: at() throws on an empty list, and
        // any_cast on another type, be it a const char* or a string_view.
        target.SimulateDeepLink(std::any_cast<std::string>(arguments.at(0)));
        return {};
    };
    return {std::move(simulate)};
}

engine::SceneObject* SimulateDeepLinkCustomDataDrawer::CreateUi(const DebugMethod& debugMethod, engine::SceneObject* root) {
    BaseDebugPanel::Create<SimulateDeepLinkPanel>("SimulateDeepLinkPanel", root, debugMethod);
    return root;
}

void SimulateDeepLinkPanel::DefaultLayout(engine::SceneObject& panelRoot) {
    engine::CreateUIObject(EditorNoteName, &panelRoot)->AddComponent<engine::Text>()->text =
        "Links from the device do not reach the editor: simulate them here";
    engine::SceneObject* fieldObject = engine::CreateUIObject(UrlFieldName, &panelRoot);
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->textComponent = engine::CreateUIObject("Text", fieldObject)->AddComponent<engine::Text>();
    engine::SceneObject* buttonObject = engine::CreateUIObject(ExecuteButtonName, &panelRoot);
    buttonObject->AddComponent<engine::Button>();
    engine::CreateUIObject("Label", buttonObject)->AddComponent<engine::Text>()->text = "Execute";
}

void SimulateDeepLinkPanel::Bind() {
    if (engine::SceneObject* note = FindElementObject(EditorNoteName))
        note->SetActive(engine::Application::platform == engine::RuntimePlatform::LinuxEditor);
    // Return and keypad Enter submit the field; the field keeps the key to itself.
    if (auto* field = FindElement<engine::InputField>(UrlFieldName))
        field->onSubmit.Add([this](const std::string&) { Execute(); });
    if (auto* button = FindElement<engine::Button>(ExecuteButtonName)) button->onClick.Add([this] { Execute(); });
}

void SimulateDeepLinkPanel::Execute() {
    const auto* field = FindElement<engine::InputField>(UrlFieldName);
    if (!field) return;
    const std::string_view url = TrimBlanks(field->text());
    if (url.empty()) return;
    // The view is copied into an owning string, the type that the method's any_cast expects.
    _debugMethod.Invoke({std::any(std::string(url))});
}

}  // namespace bfn
