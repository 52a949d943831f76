/*
 * Checks the JSON helpers that turn records into text and files and back. Reading a file falls
 * back to the caller's default when the file is missing or malformed, and the log tells the two
 * cases apart. Reading from text throws instead, and a failed write leaves the existing file as it
 * was. The fixture's Read and WriteRaw work on one nested path that does not exist at first.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/storage.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"
#include "tests/sdk/liveops/core/live_ops_test_records.h"

namespace {

using bfn::liveops::JSON;
using engine::LogLevel;
using liveops_test::CachedRecord;

class LiveOpsJsonTest : public liveops_test::LiveOpsTest {
protected:
    std::filesystem::path file = dataDir() / "LiveOps" / "nested" / "record.json";
    // The values differ from those the tests write, so a result named "default" shows that the
    // fallback was taken.
    CachedRecord defaultRecord{"default", -1, 0, std::nullopt};

    CachedRecord Read() { return JSON::DeserializeFromFile<CachedRecord>(file, *loggerFactory, defaultRecord); }
    void WriteRaw(const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        engine::Storage::WriteFileAtomic(file, text);
    }
};

TEST_F(LiveOpsJsonTest, AMissingFileGivesTheDefaultAndSaysSo) {
    EXPECT_EQ(Read().name, "default");
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNLiveOps][Http] File \"" + file.string() +
                                                   "\" not found. Returning default value."));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(LiveOpsJsonTest, AFileHoldingNullIsAnEmptyValueWithoutError) {
    WriteRaw("null");
    // The default is nullptr as well, so the result alone cannot tell a stored null from a failed
    // read. The two log counts below make that difference.
    EXPECT_EQ(JSON::DeserializeFromFile<std::shared_ptr<CachedRecord>>(file, *loggerFactory, nullptr), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(LiveOpsJsonTest, MalformedTextGivesTheDefaultAndLogsTheFailure) {
    WriteRaw("{\"name\": ");
    EXPECT_EQ(Read().name, "default");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Http] Failed to deserialize json file \"" + file.string() +
                                                    "\". Returning default value."));
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
}

TEST_F(LiveOpsJsonTest, ARecordRoundTripsWithOnlyItsDeclaredMembers) {
    // The payload member holds JSON as text but is stored as a nested object, not as a quoted
    // string. The 99 in scratch is never written, so it reads back as 0.
    const CachedRecord record{"chest", 3, 99, R"({"b":[1,2],"a":"x"})"};
    JSON::SerializeToFile(file, record, *loggerFactory);  // the folder is made on the way

    const auto stored = nlohmann::json::parse(*engine::Storage::ReadFile(file));
    EXPECT_FALSE(stored.contains("scratch"));
    EXPECT_TRUE(stored["payload"].is_object());

    const CachedRecord back = Read();
    EXPECT_EQ(back.name, "chest");
    EXPECT_EQ(back.count, 3);
    EXPECT_EQ(back.scratch, 0);
    // Both sides are parsed before comparing, because key order and spacing may change on the way
    // while the value stays the same.
    EXPECT_EQ(nlohmann::json::parse(*back.payload), nlohmann::json::parse(*record.payload));
}

TEST_F(LiveOpsJsonTest, AFailedWriteKeepsTheOldFileWhole) {
    JSON::SerializeToFile(file, CachedRecord{"old", 1, 0, std::nullopt}, *loggerFactory);
    const std::string before = *engine::Storage::ReadFile(file);

    // A payload that is not an object cannot be written.
    JSON::SerializeToFile(file, CachedRecord{"new", 2, 0, "[1]"}, *loggerFactory);

    // The second write failed on its array payload, so the file still holds the "old" record byte
    // for byte.
    EXPECT_EQ(*engine::Storage::ReadFile(file), before);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNLiveOps][Http] Exception during serialization to file."));
}

TEST_F(LiveOpsJsonTest, APayloadThatIsNotAnObjectFailsTheRecordsRead) {
    // An array, a string and a number are each valid JSON, so it is the payload's kind that makes
    // the read throw, not broken text.
    for (const char* payload : {"[1]", "\"text\"", "7"}) {
        SCOPED_TRACE(payload);
        EXPECT_THROW(JSON::Deserialize<CachedRecord>(std::string(R"({"name":"n","count":1,"payload":)") + payload + "}"),
                     engine::JsonError);
    }
    const auto read = JSON::Deserialize<CachedRecord>(R"({"name":"n","count":1,"payload":{ "k" : [ 1 ] }})");
    // The payload comes back as compact text: the spaces in the input are gone.
    EXPECT_EQ(*read.payload, R"({"k":[1]})");
}

TEST_F(LiveOpsJsonTest, WritingKeepsNullsAndNoTypeNames) {
    const auto text = JSON::Serialize(CachedRecord{"n", 1, 0, std::nullopt});
    EXPECT_EQ(text, R"({"name":"n","count":1,"payload":null})");
}

}  // namespace
