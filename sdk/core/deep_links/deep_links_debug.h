#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "sdk/core/debug_tools/base_debug_panel.h"
#include "sdk/core/debug_tools/debug_method.h"

namespace bfn {

class DeepLinks;

// The deep-links entry of the debug tools: a link typed in is processed
// exactly as one that opened the app. Lives as long as its DeepLinks.
class DeepLinksDebug : public std::enable_shared_from_this<DeepLinksDebug> {
public:
    static constexpr const char* DebugCategory = "Deep Links";
    static constexpr const char* SimulateDeepLinkName = "Simulate Deep Link";

    explicit DeepLinksDebug(DeepLinks& deepLinks) : _deepLinks(deepLinks) {}

    // Starts the link's processing and returns at once.
    void SimulateDeepLink(const std::string& deeplinkUrl);

    // Registers this object's methods with the debug-method repository.
    // Needs the object to be shared already.
    void Register();

    static std::vector<DebugMethodDeclaration<DeepLinksDebug>> DebugMethods();

private:
    DeepLinks& _deepLinks;
};

class SimulateDeepLinkCustomDataDrawer final : public DebugMethodDrawer<engine::SceneObject> {
public:
    using DebugMethodDrawer<engine::SceneObject>::CreateUi;
    // Adds a SimulateDeepLinkPanel for the method to `root`, which it returns.
    engine::SceneObject* CreateUi(const DebugMethod& debugMethod, engine::SceneObject* root) override;
};

class SimulateDeepLinkPanel final : public BaseDebugPanel {
public:
    explicit SimulateDeepLinkPanel(DebugMethod debugMethod) : _debugMethod(std::move(debugMethod)) {}

    // The note, the field (with its text child) and the button.
    static void DefaultLayout(engine::SceneObject& panelRoot);

    // Runs the method with the field's text trimmed of surrounding blanks;
    // a blank field does nothing.
    void Execute();

protected:
    void Bind() override;

private:
    DebugMethod _debugMethod;
};

}  // namespace bfn
