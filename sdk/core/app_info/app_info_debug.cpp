/*
 * Shows the app information in the debug tools. Registering makes the panel's default layout known
 * and then offers one debug method; when the tools draw that method, the drawer runs it, takes the
 * provider pointer out of the result and creates a panel on it. The layout makes a label object
 * for each name, and Bind then finds those labels by the same names to fill them.
 */
#include "sdk/core/app_info/app_info_debug.h"

#include <memory>
#include <string>

#include "engine/text/date_time_format.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/debug_tools/copy_on_click.h"
#include "sdk/core/debug_tools/debug_method_repository.h"

namespace bfn {

namespace {

std::string TextOrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

void AppInfoDebug::Register() {
    DebugPanelLayouts::RegisterDefault<AppInfoPanel>(AppInfoPanel::DefaultLayout);
    // The owner holds this object in a shared pointer; the repository keeps
    // only a weak one, so a method whose provider is gone refuses to run.
    DebugMethodRepository::Register(shared_from_this());
}

std::vector<DebugMethodDeclaration<AppInfoDebug>> AppInfoDebug::DebugMethods() {
    DebugMethodDeclaration<AppInfoDebug> getProvider;
    getProvider.Attribute = {DebugName, DebugCategory, [] { return std::make_shared<AppInfoCustomDataDrawer>(); }};
    getProvider.ReturnKind = DebugReturnKind::Other;
    getProvider.Method = [](AppInfoDebug& target, const std::vector<std::any>&) -> std::any {
        // The any holds exactly an IAppInfoProvider*, the type CreateUi casts to; any_cast does
        // not convert, so a pointer to a derived class here would make the cast throw.
        return target.GetAppInfoProvider();
    };
    return {std::move(getProvider)};
}

engine::SceneObject* AppInfoCustomDataDrawer::CreateUi(const DebugMethod& debugMethod, engine::SceneObject* root) {
    // The pointer does not own the provider, and the panel keeps a reference to it, so the
    // provider has to outlive the panel.
    auto* provider = std::any_cast<IAppInfoProvider*>(debugMethod.Invoke());
    BaseDebugPanel::Create<AppInfoPanel>("AppInfoPanel", root, *provider);
    return root;
}

void AppInfoPanel::DefaultLayout(engine::SceneObject& panelRoot) {
    // One fact under another, each under its name, so the panel lays out in
    // the debug tools' method list.
    auto* layout = panelRoot.AddComponent<engine::VerticalLayoutGroup>();
    layout->childForceExpandHeight = false;
    layout->spacing = 2.0f;
    for (const char* name : LabelNames) {
        // The suffix keeps the two objects apart: Bind looks up "idfv" and must get the value's
        // label, not "idfv_caption".
        auto* caption = engine::CreateUIObject(std::string(name) + "_caption", &panelRoot)->AddComponent<engine::Text>();
        caption->text = name;
        caption->fontSize = 26.0f;
        caption->color = {0.3f, 0.3f, 0.36f, 1.0f};
        caption->richText = false;
        auto* label = engine::CreateUIObject(name, &panelRoot)->AddComponent<engine::Text>();
        label->fontSize = 34.0f;
        label->color = {0.08f, 0.08f, 0.1f, 1.0f};
        label->richText = false;
    }
}

void AppInfoPanel::Bind() {
    // Each name here has to match one in LabelNames; with the default layout, a misspelt one would
    // leave its label blank and raise no error.
    SetLabel("idfv", _provider.Idfv());
    SetLabel("advertising_id", _provider.AdvertisingId());
    SetLabel("install_id", TextOrEmpty(_provider.InstallId()));
    SetLabel("external_id", TextOrEmpty(_provider.ExternalId()));
    SetLabel("build_number", _provider.BuildNumber());
    SetLabel("build_variant", TextOrEmpty(_provider.BuildVariant()));
    SetLabel("app_version", _provider.AppVersion().ToString());
    SetLabel("previous_app_version", _provider.PreviousAppVersion().ToString());
    SetLabel("app_id", TextOrEmpty(_provider.AppId()));
    SetLabel("app_start_count", std::to_string(_provider.AppStartCount()));
    SetLabel("first_startup", _provider.FirstStartup() ? "True" : "False");
    SetLabel("environment", EnvironmentName(_provider.Environment()));
    SetLabel("install_date", engine::DateTimeFormat::Format(_provider.InstallDate(), InstallDateFormat));
    // The ids a tester is asked for copy on click.
    auto marker = std::make_shared<engine::Ref<CopyOnClick>>();
    // Goes by position: indexes 0 to 3 are idfv, advertising_id, install_id and external_id, so
    // reordering LabelNames changes which labels copy. All four share the one marker.
    for (std::size_t i = 0; i < CopyOnClickLabelCount; ++i)
        if (auto* label = FindElement<engine::Text>(LabelNames[i]))
            label->sceneObject()->AddComponent<CopyOnClick>(*label, marker);
}

void AppInfoPanel::SetLabel(const char* name, const std::string& text) const {
    // A layout without the label simply does not show that fact.
    if (auto* label = FindElement<engine::Text>(name)) label->text = text;
}

}  // namespace bfn
