/*
 * Covers the everyday behaviour of stored settings, atomic writes, the choice of the data folder
 * and resource lookup. Settings live in memory after the first load and reach their JSON file at
 * the end of a frame or at shutdown, so the tests step a frame, restart or unload to move between
 * the two. A settings file that cannot be used is renamed rather than overwritten, and reads then
 * give their defaults. Resources are found by a path relative to a root, without the extension.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/json/json_codec.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;
using lexiburst::test::TestEnvironment;
namespace fs = std::filesystem;

class StorageTest : public EngineTest {};

TEST_F(StorageTest, StoredSettingsSurviveARestartOnTheSameFolder) {
    engine::StoredSettings::SetInt("lives", 5);
    engine::StoredSettings::SetFloat("volume", 0.25f);
    // A whole number must stay a float in the file: written as a plain 2 it could come back as an
    // int, and GetFloat gives the default for a key that holds an int.
    engine::StoredSettings::SetFloat("whole", 2.0f);
    engine::StoredSettings::SetString("name", "ada");
    engine::StoredSettings::SetString("gone", "x");
    engine::StoredSettings::DeleteKey("gone");

    // No frame has ended since the setters ran, so the values survive because shutdown writes what
    // is still pending.
    engine::Engine::Shutdown();
    engine::Engine::Start({std::make_shared<engine::ManualClock>(), dataDir(), TestEnvironment::ResourceRoot()});

    EXPECT_EQ(engine::StoredSettings::GetInt("lives"), 5);
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat("whole"), 2.0f);
    EXPECT_EQ(engine::StoredSettings::GetString("name"), "ada");
    EXPECT_FALSE(engine::StoredSettings::HasKey("gone"));
}

TEST_F(StorageTest, AbsentOrMistypedKeysGiveTheDefault) {
    engine::StoredSettings::SetString("text", "hello");
    engine::StoredSettings::SetInt("number", 3);
    // A value of another type is treated like a missing key. Nothing is converted, not even the
    // int 3 to 3.0f two lines down.
    EXPECT_EQ(engine::StoredSettings::GetInt("text"), 0);
    EXPECT_EQ(engine::StoredSettings::GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat("number"), 0.0f);
    EXPECT_EQ(engine::StoredSettings::GetString("number"), "");
    engine::StoredSettings::DeleteAll();
    EXPECT_FALSE(engine::StoredSettings::HasKey("text"));
}

TEST_F(StorageTest, SettingsAreWrittenAtTheEndOfTheFrame) {
    engine::StoredSettings::SetInt("coins", 10);
    const fs::path file = dataDir() / engine::StoredSettings::kFileName;
    // Setters change memory alone, so many changes in one frame cost no file access until the
    // frame ends.
    EXPECT_FALSE(fs::exists(file));
    StepFrame();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(*engine::Storage::ReadFile(file), R"({"coins":10})");
}

TEST_F(StorageTest, AnUnreadableSettingsFileIsKeptAsideNotLost) {
    engine::Storage::WriteFileAtomic(dataDir() / engine::StoredSettings::kFileName, "{not json");
    // The file was written past the settings, which may already be loaded. Without the unload the
    // next read could be answered from memory and the broken text would go unnoticed.
    engine::StoredSettings::Unload();
    EXPECT_EQ(engine::StoredSettings::GetInt("coins", 1), 1);
    EXPECT_TRUE(fs::exists(dataDir() / "stored-settings.json.corrupt"));
}

TEST_F(StorageTest, ASettingsFileOfTheWrongShapeIsKeptAsideNotLost) {
    // The first four are valid JSON but not an object. The last is an object holding an array
    // nested 100,000 deep, on which code that recurses once per level could exhaust the stack.
    const std::string cases[] = {"[1, 2]", "7", "\"coins\"", "null",
                                 "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"b\":1}"};
    const fs::path file = dataDir() / engine::StoredSettings::kFileName;
    int kept = 0;
    for (const auto& text : cases) {
        engine::Storage::WriteFileAtomic(file, text);
        engine::StoredSettings::Unload();
        EXPECT_EQ(engine::StoredSettings::GetInt("coins", 1), 1) << text;
        // For kept = 0 the name ends in .corrupt, then come .corrupt.1, .corrupt.2 and so on, so
        // each round must find its own text in a new file while the earlier copies stay.
        const fs::path aside = file.string() + ".corrupt" + (kept ? "." + std::to_string(kept) : "");
        EXPECT_EQ(engine::Storage::ReadFile(aside), text);
        EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "Stored settings unreadable, starting empty: "));
        ++kept;
    }
}

TEST_F(StorageTest, OwnerOnlyWritesAndStoredSettingsAreReadableByTheOwnerAlone) {
    // Cuts the status down to the permission bits, so they can be compared with a plain
    // combination of flags.
    const auto access = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    const fs::path shared = dataDir() / "shared.json";
    const fs::path secret = dataDir() / "secret.json";
    engine::Storage::WriteFileAtomic(shared, "{}");
    engine::Storage::WriteFileAtomic(secret, "{}", engine::FileAccess::OwnerOnly);
    EXPECT_EQ(access(secret), fs::perms::owner_read | fs::perms::owner_write);
    // A file that was shared before becomes owner-only when written so.
    engine::Storage::WriteFileAtomic(shared, "{}", engine::FileAccess::OwnerOnly);
    EXPECT_EQ(access(shared), fs::perms::owner_read | fs::perms::owner_write);

    engine::StoredSettings::SetString("main_credentials", "x");
    // The settings file does not exist until the frame ends, so its permissions can be checked
    // only after this step.
    StepFrame();
    EXPECT_EQ(access(dataDir() / engine::StoredSettings::kFileName), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, AtomicWritesLeaveNoTemporaryFiles) {
    const fs::path target = dataDir() / "a" / "b.json";
    // The folder "a" does not exist yet; the write creates it. The second write then has an
    // existing file to replace.
    engine::Storage::WriteFileAtomic(target, "one");
    engine::Storage::WriteFileAtomic(target, "two");
    EXPECT_EQ(*engine::Storage::ReadFile(target), "two");
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(target.parent_path())) ++files;
    // Just the target is left, so both temporaries were renamed or removed.
    EXPECT_EQ(files, 1);
}

// Needs no running engine: the result follows from the arguments and the environment.
TEST(PersistentDataPathTest, ChosenFromArgumentsThenEnvironment) {
    EXPECT_EQ(engine::Storage::ChoosePersistentDataPath({"x", "--data-dir", "/tmp/a"}), fs::path("/tmp/a"));
    EXPECT_EQ(engine::Storage::ChoosePersistentDataPath({"x", "--data-dir=/tmp/b"}), fs::path("/tmp/b"));
    setenv("LEXIBURST_DATA_DIR", "/tmp/c", 1);
    EXPECT_EQ(engine::Storage::ChoosePersistentDataPath({"x"}), fs::path("/tmp/c"));
    // The environment belongs to the whole process, so each variable is removed again before it
    // can decide a later case or another test.
    unsetenv("LEXIBURST_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    // XDG_DATA_HOME is shared between applications, so a subfolder is added to it, while a path
    // from an argument or from LEXIBURST_DATA_DIR is used as given.
    EXPECT_EQ(engine::Storage::ChoosePersistentDataPath({"x"}), fs::path("/tmp/xdg/lexiburst"));
    unsetenv("XDG_DATA_HOME");
}

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        root = dataDir() / "res";
        engine::Storage::WriteFileAtomic(root / "Configs" / "tutorial.json", R"({"steps":3})");
        engine::Storage::WriteFileAtomic(root / "words.txt", "cat\n");
        // The root is set through a static call, so each test points it at its own folder.
        engine::Resources::SetRoot(root);
    }
    fs::path root;
};

TEST_F(ResourcesTest, LooksUpByPathWithoutExtension) {
    // The caller leaves the extension out: LoadJson turns "Configs/tutorial" into tutorial.json,
    // and LoadText turns "words" into words.txt.
    EXPECT_EQ(engine::Resources::LoadJson("Configs/tutorial")->at("steps"), 3);
    EXPECT_EQ(*engine::Resources::LoadText("words"), "cat\n");
    EXPECT_FALSE(engine::Resources::LoadText("Configs/missing").has_value());
}

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheRoot) {
    // "Configs/../../x" goes down one folder and up two, so it ends outside the root although it
    // does not begin with "..". Such names throw, unlike a missing resource, which gives an empty
    // optional.
    for (const char* name : {"../secret", "Configs/../../x", "/etc/passwd", ""}) {
        EXPECT_THROW(engine::Resources::LoadText(name), std::invalid_argument) << name;
    }
}

}  // namespace
