/*
 * Registers a small test component with the engine's component registry and reads fixture files
 * for the live ops tests. Loading by name depends on RegisterBundleTestTypes having run first.
 */
#include "tests/support/bundle_test_types.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/json/json_fields.h"
#include "engine/scene/component_registry.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

const engine::JsonFieldTable<BundleTestCloser>& BundleTestCloser::JsonFields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const auto table = engine::MakeJsonFields<BundleTestCloser>(engine::JsonField("label", &BundleTestCloser::label));
    return table;
}

void RegisterBundleTestTypes() {
    // The static initialiser runs once, even with several threads calling, which is why repeated
    // calls register nothing more.
    static const bool registered = [] {
        engine::ComponentTypeParts<BundleTestCloser> parts;
        parts.methods.emplace_back("Close", [](BundleTestCloser& c) { ++c.closeCount; });
        parts.references.emplace_back("target", [](BundleTestCloser& c, engine::SceneObject* object) {
            c.target = engine::Ref<engine::SceneObject>(object);
        });
        return engine::ComponentTypeRegistry::Register<BundleTestCloser>("BundleTestCloser", std::move(parts));
    }();
    (void)registered;
}

std::filesystem::path LiveOpsFixture(const std::string& relative) {
    return TestEnvironment::SourceDir() / "tests" / "sdk" / "liveops" / "fixtures" / relative;
}

std::string ReadFixture(const std::string& relative) {
    // Binary mode keeps image bytes unchanged. A missing file throws with its name, so it cannot
    // pass for an empty fixture.
    std::ifstream in(LiveOpsFixture(relative), std::ios::binary);
    if (!in) throw std::runtime_error("no fixture " + relative);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace lexiburst::test
