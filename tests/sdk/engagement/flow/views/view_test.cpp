/*
 * Checks what a view does to its canvas when it wakes: a camera canvas is switched to the camera
 * of the global flow provider, while an overlay canvas keeps its own and a line is logged. The
 * fixture makes two cameras, so a switched canvas can be told from an untouched one. A test that
 * wants a provider sets it before building the view, because the view looks for it while waking.
 * The remaining tests cover the log tags and the default provider.
 */
#include "sdk/engagement/flow/views/view.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/flow/flow_context.h"
#include "sdk/engagement/flow/flow_logging.h"
#include "sdk/engagement/pavilion/ui/visual_object_updater.h"
#include "tests/support/engine_test.h"

namespace bfn::flow {
namespace {

class ShopTestView final : public View {};

class FlowViewTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The overlay line is written at verbose level, so it shows only with the level opened up;
        // the test that wants it hidden sets the level back to Info.
        LoggerFactory::Default()->Settings().SetLogLevel(LogLevel::Verbose);
        flowCamera = MakeCamera("FlowCamera");
        sceneCamera = MakeCamera("SceneCamera");
    }

    static engine::Camera* MakeCamera(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Camera>();
    }

    // Built inactive and then woken, as a template's object is.
    ShopTestView* MakeView(engine::RenderMode mode) {
        engine::SceneObject* object = engine::SceneObject::Create("ShopView");
        // Kept inactive until the canvas is set up and assigned, because the view acts on its
        // canvas as soon as it wakes.
        object->SetActive(false);
        canvas = object->AddComponent<engine::Canvas>();
        canvas->renderMode = mode;
        canvas->worldCamera = sceneCamera;
        auto* view = object->AddComponent<ShopTestView>();
        view->_canvas = canvas;
        object->SetActive(true);
        return view;
    }

    engine::Camera* flowCamera = nullptr;
    engine::Camera* sceneCamera = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Verbose for the SDK's own filter, yet it reaches the engine log at info level, which is where
// the tests look for it.
constexpr const char* kNotCameraMode =
    "[BFNSDK][Flow][ShopTestView]<View> Trying to set camera for view, but canvas is not in ScreenSpaceCamera mode. "
    "This is not supported. Ignoring.";

TEST_F(FlowViewTest, AViewDrawsItsCameraCanvasThroughTheFlowCamera) {
    FlowContext::CameraProvider = std::make_shared<DefaultCameraProvider>(flowCamera);
    const ShopTestView* view = MakeView(engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), flowCamera);
    // The fixture never adds this component, so finding it shows that the view attached it.
    EXPECT_NE(view->sceneObject()->GetComponent<pavilion::VisualObjectUpdater>(), nullptr);
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Info, "Trying to set camera"));
}

TEST_F(FlowViewTest, AViewWithoutACameraProviderKeepsItsCanvasCamera) {
    MakeView(engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), sceneCamera);
}

TEST_F(FlowViewTest, AViewOnAnOverlayCanvasSaysSoAndLeavesItsCamera) {
    FlowContext::CameraProvider = std::make_shared<DefaultCameraProvider>(flowCamera);
    const ShopTestView* view = MakeView(engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->worldCamera.Get(), sceneCamera);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, kNotCameraMode));
    EXPECT_NE(view->Logger(), nullptr);
}

TEST_F(FlowViewTest, TheOverlayLineIsVerboseOnly) {
    LoggerFactory::Default()->Settings().SetLogLevel(LogLevel::Info);
    FlowContext::CameraProvider = std::make_shared<DefaultCameraProvider>(flowCamera);
    MakeView(engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Info, kNotCameraMode));
}

TEST_F(FlowViewTest, FlowLoggersCarryTheSdkAndFlowTags) {
    GetFlowLogger<FlowViewTest>(*LoggerFactory::Default())->Info()->Log("a");
    // The view's name becomes an extra bracketed tag, while the part in angle brackets stays View.
    // The logger above takes that part from its type argument.
    GetFlowViewLogger(*LoggerFactory::Default(), "ShopView")->Info()->Log("b");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Flow]<FlowViewTest> a"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Flow][ShopView]<View> b"));
}

TEST_F(FlowViewTest, TheDefaultCameraProviderGivesItsCameraForAnyId) {
    const DefaultCameraProvider provider(flowCamera);
    EXPECT_EQ(provider.GetCamera(), flowCamera);
    EXPECT_EQ(provider.GetCamera("overlay"), flowCamera);
}

}  // namespace
}  // namespace bfn::flow
