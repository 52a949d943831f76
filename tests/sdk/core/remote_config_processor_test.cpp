/*
 * Feeds documents to RemoteConfigProcessor and checks whether they become typed records, file
 * references or one joined error text. SetUp registers four types, and their registration order
 * decides the order of both records and messages. Most tests change a valid JSON document and pass
 * it through the Process helper, while malformed text goes straight to ProcessConfigs. A rejected
 * document yields no partial value.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/remote_config/remote_config_processor.h"
#include "tests/sdk/core/remote_config_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::RemoteConfigProcessor;
using bfn::RemoteConfigRegistry;
using engine::Json;

class RemoteConfigProcessorTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { rc_test::RegisterTestConfigs(); }

    // With validate, records also run their own checks; with processExternal, types derived from
    // ConfigInfo become file references. Both are off by default, so a test names only the
    // behaviour it is about.
    static bfn::RemoteConfigResult<bfn::ProcessedConfigs> Process(const Json& document, bool validate = false,
                                                                  bool processExternal = false) {
        return RemoteConfigProcessor::ProcessConfigs(document.dump(), validate, processExternal);
    }
    template <typename T>
    static std::type_index Type() {
        return std::type_index(typeid(T));
    }
};

TEST_F(RemoteConfigProcessorTest, ValidDocumentGivesEveryRecordInRegistrationOrder) {
    const auto result = Process(rc_test::ValidDocument());
    // The streamed message is evaluated only when the assertion fails, so the error text is not
    // dereferenced on success, when there is none. The same pattern is used throughout these
    // tests.
    ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
    const auto& configs = result.Value->Configs;
    // Iteration order is compared as well as content, because later steps rely on records coming
    // out in registration order.
    std::vector<std::type_index> order;
    for (const auto& [type, record] : configs) order.push_back(type);
    EXPECT_EQ(order, (std::vector<std::type_index>{Type<rc_test::ChapterSet>(), Type<rc_test::Localization>(),
                                                   Type<rc_test::Popups>(), Type<rc_test::WholeDocument>()}));
    EXPECT_EQ(bfn::ConfigRecordAs<rc_test::ChapterSet>(*configs.Find(Type<rc_test::ChapterSet>()))->id, 7);
    EXPECT_EQ(bfn::ConfigRecordAs<rc_test::WholeDocument>(*configs.Find(Type<rc_test::WholeDocument>()))->version, 3);
    // A type derived from ConfigInfo is an ordinary record: it reaches its
    // module with the URL, and no loader is asked for.
    EXPECT_EQ(*bfn::ConfigRecordAs<rc_test::Localization>(*configs.Find(Type<rc_test::Localization>()))->Url(),
              "https://cdn.example/loc.json");
    EXPECT_TRUE(result.Value->ConfigInfos.Empty());
}

TEST_F(RemoteConfigProcessorTest, MissingOptionalMemberAlongThePathGivesNoneWithoutError) {
    Json document = rc_test::ValidDocument();
    // One member is missing inside "configs" and the other at the top level, so both depths of a
    // path are covered.
    document["configs"].erase("chapter_set");
    document.erase("popups");
    const auto result = Process(document);
    ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
    for (const auto type : {Type<rc_test::ChapterSet>(), Type<rc_test::Popups>()}) {
        const bfn::ConfigRecord* entry = result.Value->Configs.Find(type);
        ASSERT_NE(entry, nullptr) << type.name();
        // A missing optional member leaves an entry without a value. That differs from an explicit
        // null, which leaves no entry at all.
        EXPECT_FALSE(entry->has_value()) << type.name();
    }
}

TEST_F(RemoteConfigProcessorTest, MissingRequiredRecordRejectsTheWholeDocument) {
    // The path to the required record breaks in three ways: its last member is missing, "configs"
    // is a number and cannot be entered, or the document is empty. The error is the same for all
    // three, and it is raised with validate off.
    for (const char* text : {R"({"version": 1, "configs": {"chapter_set": {"id": 1}}})", R"({"configs": 5})", "{}"}) {
        const auto result = RemoteConfigProcessor::ProcessConfigs(text, false, false);
        ASSERT_TRUE(result.IsError()) << text;
        EXPECT_FALSE(result.Value.has_value());
        EXPECT_EQ(*result.ErrorMessage,
                  "Localization validation failed: Localization is null (must be not null).") << text;
    }
}

TEST_F(RemoteConfigProcessorTest, MemberPresentWithNullGivesNoEntryAndNoErrorEvenWhenRequired) {
    // The required localizations member is null here and validate is on, yet the document is
    // accepted. Presence of the member is enough to avoid the error, so readers must still expect
    // no record.
    const auto result = RemoteConfigProcessor::ProcessConfigs(
        R"({"version": 1, "configs": {"chapter_set": null, "localizations": null}, "popups": {}})", true, false);
    ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
    EXPECT_FALSE(result.Value->Configs.Contains(Type<rc_test::ChapterSet>()));
    EXPECT_FALSE(result.Value->Configs.Contains(Type<rc_test::Localization>()));
    EXPECT_TRUE(result.Value->Configs.Contains(Type<rc_test::Popups>()));
}

TEST_F(RemoteConfigProcessorTest, WhatCountsAsAFileReference) {
    struct Case {
        const char* popups;
        bool reference;
    };
    // An object is a reference when it has "url" and nothing else except an optional
    // "manifest_url". One further member such as "triggers" makes it an ordinary record, and so
    // does a missing "url".
    const Case cases[] = {
        {R"({"url": "https://cdn.example/p.json"})", true},
        {R"({"url": "https://cdn.example/p.json", "manifest_url": "https://cdn.example/m.json"})", true},
        {R"({"url": "https://cdn.example/p.json", "triggers": [1]})", false},
        {R"({"manifest_url": "https://cdn.example/m.json"})", false},
        {R"({})", false},
    };
    for (const auto& c : cases) {
        Json document = rc_test::ValidDocument();
        document["popups"] = Json::parse(c.popups);
        const auto result = Process(document);
        ASSERT_FALSE(result.IsError()) << c.popups << ": " << *result.ErrorMessage;
        const auto* info = result.Value->ConfigInfos.Find(Type<rc_test::Popups>());
        EXPECT_EQ(info != nullptr, c.reference) << c.popups;
        // A type lands in exactly one of the two collections, so this expectation is the negation
        // of the one above.
        EXPECT_EQ(result.Value->Configs.Contains(Type<rc_test::Popups>()), !c.reference) << c.popups;
        if (info) {
            EXPECT_EQ(*(*info)->Url(), "https://cdn.example/p.json");
        }
    }
}

TEST_F(RemoteConfigProcessorTest, AskedToProcessReferencesEveryConfigInfoTypeBecomesOne) {
    Json document = rc_test::ValidDocument();
    // An extra member would make a plain type an ordinary record. For a ConfigInfo type with
    // processExternal on, the extra member makes no difference.
    document["configs"]["localizations"]["extra"] = true;
    const auto result = Process(document, false, true);
    ASSERT_FALSE(result.IsError()) << *result.ErrorMessage;
    ASSERT_TRUE(result.Value->ConfigInfos.Contains(Type<rc_test::Localization>()));
    EXPECT_FALSE(result.Value->Configs.Contains(Type<rc_test::Localization>()));
}

TEST_F(RemoteConfigProcessorTest, ErrorsOfEveryBadRecordAreJoinedInRegistrationOrder) {
    // Registered after the four types from SetUp, so its errors must come last in the joined text.
    RemoteConfigRegistry::Register<rc_test::Checked>("checked");
    Json document = rc_test::ValidDocument();
    // Sets up three kinds of failure at once: a wrong value type, a missing required record, and a
    // limit of 0 that only the record's own check rejects.
    document["configs"]["chapter_set"] = Json::parse(R"({"id": "seven"})");
    document["configs"].erase("localizations");
    document["checked"] = Json::parse(R"({"limit": 0})");

    const auto unchecked = Process(document, false);
    ASSERT_TRUE(unchecked.IsError());
    const auto checked = Process(document, true);
    ASSERT_TRUE(checked.IsError());
    // Processing goes on after a bad record. Errors are joined by newlines, and the lines of a
    // record's own check are indented by two spaces beneath its heading.
    EXPECT_EQ(*checked.ErrorMessage,
              "rc_test::ChapterSet deserialization failed: at \"id\": expected an integer, got string\n"
              "Localization validation failed: Localization is null (must be not null).\n"
              "Checked validation failed:\n"
              "  limit must be positive\n"
              "  limit is 0");
    // Without `validate` the checked record is not checked.
    EXPECT_EQ(*unchecked.ErrorMessage,
              "rc_test::ChapterSet deserialization failed: at \"id\": expected an integer, got string\n"
              "Localization validation failed: Localization is null (must be not null).");
}

TEST_F(RemoteConfigProcessorTest, UnparsableDocumentStopsAtTheParseError) {
    for (const char* text : {"{ broken", "", "   "}) {
        const auto result = RemoteConfigProcessor::ProcessConfigs(text, true, false);
        ASSERT_TRUE(result.IsError()) << text;
        // rfind with start position 0 can match only at the beginning, so this is a prefix test
        // that leaves the parser's own wording open.
        EXPECT_EQ(result.ErrorMessage->rfind("JToken deserialization failed: ", 0), 0u) << *result.ErrorMessage;
        // No newline means that no record errors were added: the missing required record is not
        // reported once parsing has failed.
        EXPECT_EQ(result.ErrorMessage->find('\n'), std::string::npos) << *result.ErrorMessage;
    }
}

TEST_F(RemoteConfigProcessorTest, SecondRegistrationReplacesTheFirstInItsPlace) {
    RemoteConfigRegistry::Register<rc_test::ChapterSet>("other.place");
    const auto& definitions = RemoteConfigRegistry::ConfigDefinitions();
    // The count stays at four and the type keeps first place; only its key changes. The number
    // also requires that no definition from another test is still registered.
    ASSERT_EQ(definitions.Size(), 4u);
    EXPECT_EQ(definitions.begin()->first, Type<rc_test::ChapterSet>());
    EXPECT_EQ(definitions.begin()->second.Key, "other.place");

    const auto result = Process(rc_test::ValidDocument());
    ASSERT_FALSE(result.IsError());
    // The valid document has nothing at "other.place", so the old key is no longer used and the
    // optional record has an entry without a value.
    EXPECT_FALSE(result.Value->Configs.Find(Type<rc_test::ChapterSet>())->has_value());
}

TEST_F(RemoteConfigProcessorTest, MemberPaths) {
    const Json document = Json::parse(R"({"a": {"b": {"c": 1}}, "x": [1, 2], "d.e": 3})");
    EXPECT_EQ(*RemoteConfigProcessor::FindToken(document, "a.b.c"), 1);
    // An empty path returns the very document passed in, compared by address. This lets a type
    // such as WholeDocument be read from the root.
    EXPECT_EQ(RemoteConfigProcessor::FindToken(document, ""), &document);
    EXPECT_EQ(RemoteConfigProcessor::FindToken(document, "a.b.missing"), nullptr);
    // Lookup enters objects only: "c" is a number and "x" an array, so neither a further name nor
    // an index leads anywhere.
    EXPECT_EQ(RemoteConfigProcessor::FindToken(document, "a.b.c.d"), nullptr);
    EXPECT_EQ(RemoteConfigProcessor::FindToken(document, "x.0"), nullptr);
    // The dot is a separator in every case, so a member whose own name contains one cannot be
    // reached by path.
    EXPECT_EQ(RemoteConfigProcessor::FindToken(document, "d.e"), nullptr);
}

}  // namespace
