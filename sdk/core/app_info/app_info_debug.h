#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "sdk/core/debug_tools/base_debug_panel.h"
#include "sdk/core/debug_tools/debug_method.h"

namespace bfn {

class IAppInfoProvider;

// The app-information entry of the debug tools: one method that hands out
// the provider, drawn as an AppInfoPanel. Lives as long as its provider.
class AppInfoDebug : public std::enable_shared_from_this<AppInfoDebug> {
public:
    static constexpr const char* DebugName = "App Info";
    static constexpr const char* DebugCategory = "App Info";

    explicit AppInfoDebug(IAppInfoProvider& provider) : _provider(provider) {}

    IAppInfoProvider* GetAppInfoProvider() const { return &_provider; }

    // Registers this object's methods with the debug-method repository.
    // Needs the object to be shared already.
    void Register();

    static std::vector<DebugMethodDeclaration<AppInfoDebug>> DebugMethods();

private:
    IAppInfoProvider& _provider;
};

class AppInfoCustomDataDrawer final : public DebugMethodDrawer<engine::SceneObject> {
public:
    // Runs the method, and adds an AppInfoPanel for the provider it returns
    // to `root`, which it returns.
    using DebugMethodDrawer<engine::SceneObject>::CreateUi;
    engine::SceneObject* CreateUi(const DebugMethod& debugMethod, engine::SceneObject* root) override;
};

// The install, build and device facts, each in the label of its name, set
// once when the panel is made.
class AppInfoPanel final : public BaseDebugPanel {
public:
    static constexpr const char* LabelNames[] = {"idfv",          "advertising_id", "install_id",   "external_id",
                                                 "build_number",  "build_variant",  "app_version",  "previous_app_version",
                                                 "app_id",        "app_start_count", "first_startup", "environment",
                                                 "install_date"};
    static constexpr const char* InstallDateFormat = "MM/dd/yyyy HH:mm";
    // The first labels, the ids, copy their text on click.
    static constexpr std::size_t CopyOnClickLabelCount = 4;

    explicit AppInfoPanel(IAppInfoProvider& provider) : _provider(provider) {}

    // One text label per name, in order.
    static void DefaultLayout(engine::SceneObject& panelRoot);

protected:
    void Bind() override;

private:
    void SetLabel(const char* name, const std::string& text) const;

    IAppInfoProvider& _provider;
};

}  // namespace bfn
