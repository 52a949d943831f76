/*
 * Builds the JSON field tables for the test records, pairing JSON keys with the members they fill.
 * Each table is a function-local static, so it is built on the first call and later calls return a
 * reference to the same object.
 */
#include "tests/sdk/core/remote_config_test_support.h"

#include "engine/json/json.h"

namespace rc_test {

const engine::JsonFieldTable<ChapterSet>& ChapterSet::JsonFields() {
    static const auto table = engine::MakeJsonFields<ChapterSet>(engine::JsonField("id", &ChapterSet::id));
    return table;
}

const engine::JsonFieldTable<Localization>& Localization::JsonFields() {
    // Localization adds no members of its own, so its table is made from the one of its base
    // class.
    static const auto table = engine::MakeJsonFields<Localization>(bfn::ConfigInfo::JsonFields());
    return table;
}

const engine::JsonFieldTable<Popups>& Popups::JsonFields() {
    static const auto table = engine::MakeJsonFields<Popups>(engine::JsonField("triggers", &Popups::triggers),
                                                             engine::JsonField("cooldown", &Popups::cooldown));
    return table;
}

const engine::JsonFieldTable<WholeDocument>& WholeDocument::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<WholeDocument>(engine::JsonField("version", &WholeDocument::version));
    return table;
}

const engine::JsonFieldTable<Checked>& Checked::JsonFields() {
    static const auto table = engine::MakeJsonFields<Checked>(engine::JsonField("limit", &Checked::limit));
    return table;
}

const engine::JsonFieldTable<Unregistered>& Unregistered::JsonFields() {
    // An empty table: the record offers the same function as the others but maps no keys.
    static const auto table = engine::MakeJsonFields<Unregistered>();
    return table;
}

}  // namespace rc_test
