/*
 * Writes ReskinnerConfig.json under a resource root of the test's own and checks what
 * ReskinnerConfigProvider returns: a parsed config, or null when the resource is absent or
 * unreadable.
 */
#include "sdk/engagement/flow/reskin/reskinner_config.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "tests/support/engine_test.h"

namespace bfn::flow {
namespace {

class ReskinnerConfigProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        root = dataDir() / "skin-resources";
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
    }
    // The temporary stream replaces the old content and is closed at the end of the statement, so
    // the next provider call sees the full text.
    void Write(const std::string& text) { std::ofstream(root / "ReskinnerConfig.json") << text; }

    std::filesystem::path root;
    ReskinnerConfigProvider provider;
};

TEST_F(ReskinnerConfigProviderTest, NoResourceGivesNoConfig) { EXPECT_EQ(provider.ReskinnerConfig(), nullptr); }

TEST_F(ReskinnerConfigProviderTest, TheResourceIsReadAfreshOnEveryCall) {
    Write(R"({"activeSkinId": "Winter"})");
    ASSERT_NE(provider.ReskinnerConfig(), nullptr);
    EXPECT_EQ(provider.ReskinnerConfig()->ActiveSkinId(), "Winter");
    Write(R"({"activeSkinId": "Spring"})");
    EXPECT_EQ(provider.ReskinnerConfig()->ActiveSkinId(), "Spring");
    // A config that names no skin is still a config, with an empty id; only a missing or
    // unreadable resource gives null.
    Write("{}");
    EXPECT_EQ(provider.ReskinnerConfig()->ActiveSkinId(), "");
}

TEST_F(ReskinnerConfigProviderTest, AConfigThatCannotBeReadCountsAsNoneAndIsLogged) {
    // The first text is valid JSON with a number where a string belongs, the second is not JSON at
    // all.
    for (const char* text : {R"({"activeSkinId": 7})", "{not json"}) {
        // Without this the error logged for the first text would also satisfy the check for the
        // second.
        log().Clear();
        Write(text);
        EXPECT_EQ(provider.ReskinnerConfig(), nullptr) << text;
        EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error,
                                            "<ReskinnerConfigProvider> The skin configuration cannot be read"))
            << text;
    }
}

TEST_F(ReskinnerConfigProviderTest, NoSkinIsPackaged) {
    engine::Resources::SetRoot(lexiburst::test::TestEnvironment::ResourceRoot());
    EXPECT_EQ(provider.ReskinnerConfig(), nullptr);
}

}  // namespace
}  // namespace bfn::flow
