// Seeded mutation of bundle files, which come from outside: every outcome
// must be a bundle or a BundleFormatError, and a template that reads must
// build or fail with one; a crash, a hang or a sanitizer report is the
// failure. Seeds and rounds are fixed, so a run is the same every time.
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/bundle_file.h"
#include "engine/scene/scene_object.h"
#include "tests/support/bundle_test_types.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

constexpr int kRoundsPerSeed = 1500;

std::string Mutate(std::string bytes, std::mt19937& random) {
    const auto below = [&](std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(random) : 0; };
    const int edits = 1 + static_cast<int>(below(4));
    for (int i = 0; i < edits && !bytes.empty(); ++i) {
        switch (below(4)) {
            case 0: bytes[below(bytes.size())] = static_cast<char>(below(256)); break;
            case 1: bytes.resize(below(bytes.size())); break;
            case 2: bytes.insert(below(bytes.size()), 1, static_cast<char>(below(256))); break;
            default: bytes[below(bytes.size())] ^= static_cast<char>(1u << below(8)); break;
        }
    }
    return bytes;
}

class BundleReaderFuzzTest : public test::EngineTest {
protected:
    void SetUp() override { test::RegisterBundleTestTypes(); }
};

TEST_F(BundleReaderFuzzTest, AMutatedBundleIsReadOrRefusedNeverCrashes) {
    for (const char* fixture : {"sample", "popup.manifest", "bad_reference"}) {
        const std::string original = test::ReadFixture(std::string("bundles/") + fixture);
        std::mt19937 random(7);
        int read = 0;
        for (int round = 0; round < kRoundsPerSeed; ++round) {
            const std::string bytes = Mutate(original, random);
            try {
                const auto bundle = engine::ReadBundleFile(bytes);
                ++read;
                for (const auto& asset : bundle->LoadAllAssets())
                    if (const auto* objectTemplate = dynamic_cast<const engine::ObjectTemplateAsset*>(asset.get()))
                        try {
                            engine::DestroyImmediate(engine::InstantiateObjectTemplate(*objectTemplate, bundle->name()));
                        } catch (const engine::BundleFormatError&) {
                        }
            } catch (const engine::BundleFormatError&) {
            }
        }
        EXPECT_GT(read, 0) << fixture;  // some mutations leave a readable bundle
    }
}

}  // namespace
}  // namespace lexiburst
