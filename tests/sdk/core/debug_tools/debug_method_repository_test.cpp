/*
 * Checks how types publish debug methods and how the repository registers, binds, finds and
 * invokes them. A type lists its declarations in a static DebugMethods(), Register turns them into
 * methods, and Find looks one up by category and name. Registration is remembered per type, so the
 * first call decides which methods exist and which instance they are bound to. The last test
 * covers custom drawers and the untyped interface through which they are called.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/debug_tools/debug_method_repository.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::DebugMethodDeclaration;

// A type with one static and one instance method.
struct Counter {
    int instanceCalls = 0;
    // Shared by the whole process, so the fixture clears it before each test. The instance counter
    // starts at zero with its object.
    static inline int staticCalls = 0;

    static std::vector<DebugMethodDeclaration<Counter>> DebugMethods() {
        DebugMethodDeclaration<Counter> reset;
        reset.Attribute = {"Reset All", "Counters", nullptr};
        reset.StaticMethod = [](const std::vector<std::any>&) -> std::any {
            ++staticCalls;
            return {};
        };
        DebugMethodDeclaration<Counter> add;
        add.Attribute = {"Add", "Counters", nullptr};
        add.Parameters = {bfn::DebugParameter::Int("amount")};
        add.Method = [](Counter& target, const std::vector<std::any>& arguments) -> std::any {
            // The argument must hold exactly an int: any_cast throws on another type, and at()
            // throws if no argument was passed.
            target.instanceCalls += std::any_cast<int>(arguments.at(0));
            return {};
        };
        return {std::move(reset), std::move(add)};
    }
};

// Its own DebugMethods hides the one inherited from Counter, so registering this type adds Ping
// and neither of Counter's methods.
struct StaticOnly : Counter {
    static std::vector<DebugMethodDeclaration<StaticOnly>> DebugMethods() {
        DebugMethodDeclaration<StaticOnly> ping;
        ping.Attribute = {"Ping", "Other", nullptr};
        ping.StaticMethod = [](const std::vector<std::any>&) -> std::any { return {}; };
        return {std::move(ping)};
    }
};

// A drawer over something that is not a scene object cannot draw into the panel.
struct Widget {};
// Its factory is declared like SceneDrawer's, but its root type makes the repository drop it.
class WidgetDrawer final : public bfn::DebugMethodDrawer<Widget> {
public:
    Widget* CreateUi(const bfn::DebugMethod&, Widget* root) override { return root; }
};
class SceneDrawer final : public bfn::DebugMethodDrawer<engine::SceneObject> {
public:
    engine::SceneObject* CreateUi(const bfn::DebugMethod&, engine::SceneObject* root) override { return root; }
};

struct Drawn {
    static std::vector<DebugMethodDeclaration<Drawn>> DebugMethods() {
        DebugMethodDeclaration<Drawn> widget;
        widget.Attribute = {"Widget", "Drawn", [] { return std::make_shared<WidgetDrawer>(); }};
        widget.StaticMethod = [](const std::vector<std::any>&) -> std::any { return {}; };
        DebugMethodDeclaration<Drawn> scene;
        scene.Attribute = {"Scene", "Drawn", [] { return std::make_shared<SceneDrawer>(); }};
        // Copied, and before the return below moves widget away; afterwards its function could no
        // longer be relied on.
        scene.StaticMethod = widget.StaticMethod;
        return {std::move(widget), std::move(scene)};
    }
};

class DebugMethodRepositoryTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { Counter::staticCalls = 0; }
};

TEST_F(DebugMethodRepositoryTest, ASecondRegistrationAddsNothingEvenWithAnotherInstance) {
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    bfn::DebugMethodRepository::Register(first);
    // Neither this call nor the static form after it adds or rebinds anything, so the count stays
    // at two and Add(3) reaches the first counter.
    bfn::DebugMethodRepository::Register(second);
    bfn::DebugMethodRepository::Register<Counter>();
    ASSERT_EQ(bfn::DebugMethodRepository::DebugMethods().size(), 2u);

    const auto add = bfn::DebugMethodRepository::Find("Counters", "Add");
    ASSERT_TRUE(add);
    add->Invoke({std::any(3)});
    EXPECT_EQ(first->instanceCalls, 3) << "bound to the first instance given";
    EXPECT_EQ(second->instanceCalls, 0);
}

TEST_F(DebugMethodRepositoryTest, MethodsKeepTheTypesOrderAndTheirSlots) {
    // The counter is a temporary that dies at the end of this statement, since the repository does
    // not keep it alive. Names and parameter slots can still be read; invoking Add would throw.
    bfn::DebugMethodRepository::Register(std::make_shared<Counter>());
    const auto methods = bfn::DebugMethodRepository::DebugMethods();
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->Name(), "Reset All");
    EXPECT_TRUE(methods[0]->IsStatic());
    EXPECT_FALSE(methods[0]->TargetInstance());
    EXPECT_FALSE(methods[0]->ParameterValues()) << "no slots without parameters";
    EXPECT_EQ(methods[1]->Name(), "Add");
    EXPECT_FALSE(methods[1]->IsStatic());
    ASSERT_TRUE(methods[1]->ParameterValues());
    ASSERT_EQ(methods[1]->ParameterValues()->size(), 1u);
    EXPECT_FALSE((*methods[1]->ParameterValues())[0].has_value()) << "each slot starts empty";
}

TEST_F(DebugMethodRepositoryTest, TheStaticFormRegistersOnlyStaticMethodsAndStillCountsTheType) {
    // The static form has no target, so Add is skipped. The type is now marked as registered, and
    // offering an instance afterwards does not bring Add back.
    bfn::DebugMethodRepository::Register<Counter>();
    auto counter = std::make_shared<Counter>();
    bfn::DebugMethodRepository::Register(counter);
    const auto methods = bfn::DebugMethodRepository::DebugMethods();
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods[0]->Name(), "Reset All");
    methods[0]->Invoke();
    EXPECT_EQ(Counter::staticCalls, 1);

    bfn::DebugMethodRepository::Register<StaticOnly>();
    EXPECT_EQ(bfn::DebugMethodRepository::DebugMethods().size(), 2u) << "another type is another registration";
}

TEST_F(DebugMethodRepositoryTest, NoInstanceSkipsTheInstanceMethods) {
    // A null pointer selects the instance form yet registers the same single method as the static
    // form, instead of failing.
    bfn::DebugMethodRepository::Register(std::shared_ptr<Counter>());
    ASSERT_EQ(bfn::DebugMethodRepository::DebugMethods().size(), 1u);
    EXPECT_FALSE(bfn::DebugMethodRepository::Find("Counters", "Add"));
}

TEST_F(DebugMethodRepositoryTest, AnInstanceMethodRefusesToRunOnceItsTargetIsGone) {
    auto counter = std::make_shared<Counter>();
    bfn::DebugMethodRepository::Register(counter);
    const auto add = bfn::DebugMethodRepository::Find("Counters", "Add");
    // The method object is still held here, but it does not own its target. The call must detect
    // that the counter is gone and throw rather than use a dead object.
    counter.reset();
    EXPECT_THROW(add->Invoke({std::any(1)}), std::logic_error);
}

TEST_F(DebugMethodRepositoryTest, OnlyADrawerOverSceneObjectsIsKept) {
    bfn::DebugMethodRepository::Register<Drawn>();
    // Losing the drawer does not lose the method: Widget is still found and merely has no custom
    // drawer.
    EXPECT_FALSE(bfn::DebugMethodRepository::Find("Drawn", "Widget")->CustomDrawer());
    const auto scene = bfn::DebugMethodRepository::Find("Drawn", "Scene");
    ASSERT_TRUE(scene->CustomDrawer());

    // The untyped call reaches the typed one only for a scene object root.
    SceneDrawer drawer;
    bfn::IDebugMethodDrawer<>& untyped = drawer;
    engine::SceneObject* root = engine::CreateUIObject("Root");
    // The any must hold exactly a SceneObject pointer, as the typed drawer's root requires, and
    // the result comes back wrapped the same way.
    EXPECT_EQ(std::any_cast<engine::SceneObject*>(untyped.CreateUi(*scene, std::any(root))), root);
    Widget widget;
    // A pointer of another type is answered with an empty any, not with an exception.
    EXPECT_FALSE(untyped.CreateUi(*scene, std::any(&widget)).has_value());
}

}  // namespace
