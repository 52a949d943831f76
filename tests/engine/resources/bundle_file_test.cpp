/*
 * Reads bundle files into live object trees, writes them back, and checks that malformed ones are
 * refused with an exact message. Fixtures go through ReadBundleFile, and LoadTemplate then turns a
 * named entry into an inactive SceneObject tree after one frame. Such a tree has its references
 * and button handlers bound, but a copy made with Instantiate needs ConnectCopiedTemplate before
 * its buttons do anything. The size limits in BundleSettings are shared static state, so the test
 * that lowers them has to put them back.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/bundle_file.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/bundle_test_types.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::BundleFormatError;

class BundleFileTest : public test::EngineTest {
protected:
    void SetUp() override { test::RegisterBundleTestTypes(); }

    // The fixture's file name is passed as the label, which error messages use when the bundle's
    // own name cannot be read.
    std::shared_ptr<engine::AssetBundle> Read(const std::string& fixture) {
        return engine::ReadBundleFile(test::ReadFixture("bundles/" + fixture), fixture);
    }

    // Loads one template and steps the single frame its request needs. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value, so callers test the
    // pointer for null themselves.
    engine::SceneObject* LoadTemplate(engine::AssetBundle& bundle, const std::string& name) {
        const auto request = bundle.LoadAssetAsync(name);
        EXPECT_FALSE(request->isDone());
        StepFrame();
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), "");
        return request->loadedObject();
    }
};

TEST_F(BundleFileTest, ATemplateBecomesAnInactiveTreeWithItsComponentsReferencesAndHandlers) {
    const auto bundle = Read("sample");
    EXPECT_EQ(bundle->name(), "sample");
    ASSERT_EQ(bundle->LoadAllAssets().size(), 3u);

    engine::SceneObject* root = LoadTemplate(*bundle, "a");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "a");
    EXPECT_FALSE(root->activeSelf());  // nothing of a template runs
    ASSERT_NE(root->GetComponent<engine::RectTransform>(), nullptr);
    engine::SceneObject* icon = root->Find("Body/Icon");
    ASSERT_NE(icon, nullptr);
    // The icon is inactive by its own flag too, not merely because its root is.
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(root->Find("Body")->GetComponent<engine::RectTransform>()->sizeDelta().x, 600.0f);

    auto* closer = root->GetComponent<test::BundleTestCloser>();
    ASSERT_NE(closer, nullptr);
    EXPECT_EQ(closer->label, "offer");
    // The reference was stored in the file as a path and must now point at the very object that
    // Find returns.
    EXPECT_EQ(closer->target.Get(), icon);

    auto* ok = root->Find("Body/Ok")->GetComponent<engine::Button>();
    ASSERT_NE(ok, nullptr);
    // The handler was bound while the template was built, so raising the click by hand reaches the
    // closer on the root although the tree is inactive.
    ok->onClick.Raise();
    EXPECT_EQ(closer->closeCount, 1);
}

TEST_F(BundleFileTest, ACopyOfATemplateGetsItsHandlersBoundAgainToItsOwnComponents) {
    const auto bundle = Read("sample");
    engine::SceneObject* root = LoadTemplate(*bundle, "a");
    ASSERT_NE(root, nullptr);
    engine::SceneObject* copy = engine::Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    auto* copiedOk = copy->Find("Body/Ok")->GetComponent<engine::Button>();
    copiedOk->onClick.Raise();  // a copy's events start empty
    EXPECT_EQ(copy->GetComponent<test::BundleTestCloser>()->closeCount, 0);

    // Binds the handlers again, this time to the copy's components. The closer of the copy counts
    // 1 and that of the root stays at 0, which shows that the copy's button does not call into the
    // template.
    engine::ConnectCopiedTemplate(*copy);
    copiedOk->onClick.Raise();
    EXPECT_EQ(copy->GetComponent<test::BundleTestCloser>()->closeCount, 1);
    EXPECT_EQ(root->GetComponent<test::BundleTestCloser>()->closeCount, 0);

    engine::ConnectCopiedTemplate(*engine::SceneObject::Create("plain"));  // nothing built it: nothing to bind
}

TEST_F(BundleFileTest, UnloadingWithItsObjectsDestroysEveryObjectLoadedFromIt) {
    const auto bundle = Read("sample");
    // Ref turns false once its object is destroyed, so it can be tested after the unload, where a
    // plain pointer would dangle.
    engine::Ref<engine::SceneObject> a(LoadTemplate(*bundle, "a"));
    engine::Ref<engine::SceneObject> b(LoadTemplate(*bundle, "b"));
    ASSERT_TRUE(a && b);
    // The true argument takes the loaded objects down together with the bundle.
    bundle->Unload(true);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_THROW(bundle->LoadAssetAsync("a"), std::runtime_error);
}

TEST_F(BundleFileTest, ANameTheBundleLacksIsAnError) {
    const auto bundle = Read("sample");
    EXPECT_THROW(bundle->LoadAssetAsync("missing"), std::runtime_error);
    EXPECT_THROW(bundle->LoadAssetAsync(""), std::runtime_error);
}

TEST_F(BundleFileTest, TheWriterGivesTheSameBytesEveryTimeAndTheReaderReadsThemBack) {
    const std::vector<engine::BundleFileEntry> entries = {
        {engine::BundleEntryKind::Template, "t", R"({"name":"t"})"},
        {engine::BundleEntryKind::Manifest, "m", R"({"bundles":[{"name":"x","hash":"00112233445566778899aabbccddeeff"}]})"}};
    // Writing the same entries twice must give identical bytes, since a bundle is identified by
    // the hash of its file.
    const std::string bytes = engine::WriteBundleFile("written", entries);
    EXPECT_EQ(bytes, engine::WriteBundleFile("written", entries));
    const auto bundle = engine::ReadBundleFile(bytes);
    EXPECT_EQ(bundle->name(), "written");
    // Entries keep their order through writing and reading, so the manifest, written second, is at
    // index 1. The cast gives null if that entry came back as another type.
    const auto manifest = std::dynamic_pointer_cast<engine::AssetBundleManifest>(bundle->LoadAllAssets()[1]);
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles(), std::vector<std::string>{"x"});
    EXPECT_EQ(manifest->GetAssetBundleHash("x").ToString(), "00112233445566778899aabbccddeeff");
}

// The first table entry's size field, 8 + 4 + 2 + name + 4, then kind,
// name length and name of entry "a", then its offset.
std::string WithFirstEntrySize(std::string bytes, std::uint64_t size) {
    // For the bundle "sample" and the entry "a" this is 8 + 4 + 2 + 6 + 4 + 1 + 2 + 1 + 8 = 36, so
    // the size takes bytes 36 to 43. The sum holds only while "a" is the first entry.
    const std::size_t at = 8 + 4 + 2 + std::string("sample").size() + 4 + 1 + 2 + 1 + 8;
    // Writes the size with its lowest byte first. For 1 << 20, the byte at + 2 becomes 0x10 and
    // the other seven become 0.
    for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    return bytes;
}

TEST_F(BundleFileTest, AnythingUnknownOutOfBoundsTooDeepOrTooBigRefusesTheWholeBundle) {
    const std::string sample = test::ReadFixture("bundles/sample");
    // The bytes come from functions, so a fixture is read inside the try block when its case runs.
    // The messages are compared in full, so rewording one in the reader means changing it here
    // too. Cutting the file at 40 bytes ends it inside the first table entry, after the bundle's
    // name at bytes 14 to 19, which is why that message still says "sample". The HTML text has no
    // readable name, so its message falls back to the label.
    const struct {
        const char* what;
        std::function<std::string()> bytes;
        const char* error;
    } cases[] = {
        {"unknown component type", [] { return test::ReadFixture("bundles/unknown_type"); },
         "Bundle \"unknown_type\", entry \"t\": unknown component type \"Brightfen.Scripting.Eval\""},
        {"unknown method", [] { return test::ReadFixture("bundles/unknown_method"); },
         "Bundle \"unknown_method\", entry \"t\": unknown method \"DeleteAllFiles\" of \"BundleTestCloser\""},
        {"reference out of the tree", [] { return test::ReadFixture("bundles/bad_reference"); },
         "Bundle \"bad_reference\", entry \"t\": reference \"target\" names \"../Canvas\", outside the tree"},
        {"too deep", [] { return test::ReadFixture("bundles/too_deep"); },
         "Bundle \"too_deep\", entry \"t\": the object tree is deeper than 64"},
        {"truncated", [&] { return sample.substr(0, 40); },
         "Bundle \"sample\": the file ends inside its table of contents"},
        {"entry out of bounds", [&] { return WithFirstEntrySize(sample, 1u << 20); },
         "Bundle \"sample\", entry \"a\": the entry lies outside the file"},
        {"not a bundle", [] { return std::string("<html>404</html>"); }, "Bundle \"label\": not a bundle file"},
    };
    for (const auto& c : cases) {
        try {
            engine::ReadBundleFile(c.bytes(), "label");
            // Reached only if no exception was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.what << " was read";
        } catch (const BundleFormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.what;
        }
    }
}

TEST_F(BundleFileTest, TheByteAndEntryCapsAreSettings) {
    const std::string sample = test::ReadFixture("bundles/sample");
    // The limits outlive the test, so they are saved here and restored below. The checks in
    // between are EXPECT, so a failed one does not skip the restoring.
    const auto bytes = engine::BundleSettings::maxBundleBytes;
    const auto entries = engine::BundleSettings::maxEntries;
    engine::BundleSettings::maxBundleBytes = 100;
    EXPECT_THROW(engine::ReadBundleFile(sample), BundleFormatError);
    engine::BundleSettings::maxBundleBytes = bytes;
    // The sample has three entries, so a limit of two is just too small. The byte limit is already
    // restored, which leaves the entry count as the one reason to refuse.
    engine::BundleSettings::maxEntries = 2;
    try {
        engine::ReadBundleFile(sample);
        ADD_FAILURE() << "three entries were read under a cap of two";
    } catch (const BundleFormatError& e) {
        EXPECT_EQ(std::string(e.what()), "Bundle \"sample\": it has 3 entries, more than 2");
    }
    engine::BundleSettings::maxEntries = entries;
    // With both limits back, the same bytes are read again, so the refusals came from the settings
    // and not from the file.
    EXPECT_NO_THROW(engine::ReadBundleFile(sample));
}

TEST(PlainNameTest, AFolderNameNeverClimbsOrNests) {
    for (const char* name : {"popup", "popup.v2", "a b"}) EXPECT_TRUE(engine::IsPlainName(name)) << name;
    // These are std::string because the last one holds a zero byte. The length of 3 keeps the "y"
    // after it, where a C string would end at "x" and pass as a plain name.
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                   std::string("a\\b"), std::string("x\0y", 3)})
        EXPECT_FALSE(engine::IsPlainName(name)) << name;
}

}  // namespace
}  // namespace lexiburst
