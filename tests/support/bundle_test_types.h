#pragma once

#include <filesystem>
#include <string>

#include "engine/json/json_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst::test {

// A component type the fixture bundles use: a field, a reference to
// another object of the template and a method buttons may call.
class BundleTestCloser : public engine::Component {
public:
    std::string label;
    engine::Ref<engine::SceneObject> target;
    int closeCount = 0;

    static const engine::JsonFieldTable<BundleTestCloser>& JsonFields();
};

// Registers the test types with the component registry; repeating it does nothing.
void RegisterBundleTestTypes();

// tests/sdk/liveops/fixtures/<relative>.
std::filesystem::path LiveOpsFixture(const std::string& relative);
std::string ReadFixture(const std::string& relative);

}  // namespace lexiburst::test
