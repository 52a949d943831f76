/*
 * Turns the level in progress, and the progression record that holds it, into JSON and back. Each
 * record hands out a table that pairs JSON keys with members, while the played words go through a
 * codec of their own that writes a reduced word and reads the same reduced set back. A round trip
 * through the save therefore keeps words and scores but not how they lay on the board. Fresh
 * sessions are also made here, with the round id already filled in.
 */
#include "round/progression/level_progression_data_model.h"

#include "engine/json/json.h"
#include "engine/json/json_type_registry.h"
#include "engine/text/guid.h"

namespace lexiburst {

namespace {

// A saved played word is its copy: the word and its scores, with every path,
// container and contribution written as null. Reading takes the same fields
// back and leaves the rest empty.
struct SavedPlayedWordsCodec {
    static engine::Json Write(const SavedPlayedWordList& words, engine::JsonWriteContext&) {
        engine::Json out = engine::Json::array();
        for (const auto& word : words) {
            // A null entry is written as a JSON null, so the array keeps the list's length. Read
            // drops such entries, so positions can shift on the way back: a list of A, null, B
            // loads as A, B.
            if (!word) {
                out.push_back(nullptr);
                continue;
            }
            engine::Json item = engine::Json::object();
            item["wordPath"] = nullptr;
            item["word"] = word->word;
            item["wordScore"] = word->wordScore;
            item["wordMultiplier"] = word->wordMultiplier;
            item["extraClearedCells"] = nullptr;
            item["score"] = word->score;
            item["multiplier"] = word->multiplier;
            item["clearedMechanics"] = nullptr;
            item["potentialClearedMechanics"] = nullptr;
            item["potentialWordPathLetterMissionContribution"] = nullptr;
            item["potentialExtraClearLetterMissionContribution"] = nullptr;
            item["fullBoardClear"] = word->fullBoardClear;
            item["FinalScore"] = word->FinalScore;
            out.push_back(std::move(item));
        }
        return out;
    }

    static void Read(const engine::Json& json, SavedPlayedWordList& words) {
        if (!json.is_array()) engine::json_detail::Mismatch("an array", json);
        // Elements gather in a local list that replaces `words` only after the last one is read,
        // so a bad element leaves the caller's list as it was.
        SavedPlayedWordList read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const engine::Json& item = json[i];
            if (item.is_null()) continue;
            try {
                if (!item.is_object()) engine::json_detail::Mismatch("an object", item);
                auto word = std::make_shared<PlayedWordDataModel>();
                ReadMember(item, "word", word->word);
                ReadMember(item, "wordScore", word->wordScore);
                ReadMember(item, "wordMultiplier", word->wordMultiplier);
                ReadMember(item, "score", word->score);
                ReadMember(item, "multiplier", word->multiplier);
                ReadMember(item, "fullBoardClear", word->fullBoardClear);
                ReadMember(item, "FinalScore", word->FinalScore);
                read.push_back(std::move(word));
            } catch (const engine::JsonError& e) {
                // The index counts the nulls that were skipped, so it points at the element's
                // place in the JSON array, not in the shorter list read so far.
                throw e.InElement(i);
            }
        }
        words = std::move(read);
    }

    template <typename T>
    static void ReadMember(const engine::Json& item, const char* name, T& value) {
        const auto found = item.find(name);
        // A missing or null member leaves the value the new word started with, so a save that
        // lacks one still loads.
        if (found == item.end() || found->is_null()) return;
        try {
            engine::JsonCodec<T>::Read(*found, value);
        } catch (const engine::JsonError& e) {
            // The member name is added here and the index in Read, so a bad score in the third
            // word is reported with both "score" and 2.
            throw e.InMember(name);
        }
    }
};

}  // namespace

using engine::JsonField;

// Apart from the id, the fields keep their defaults: zero counts, no targets, no board. The id has
// to be set here because the struct starts with an empty one, which GetGameRoundIdQry treats as no
// id.
std::shared_ptr<SessionLevelProgressionDataModel> SessionLevelProgressionDataModel::CreateNew() {
    auto session = std::make_shared<SessionLevelProgressionDataModel>();
    session->gameRoundId = engine::NewGuidText();
    return session;
}

const engine::JsonFieldTable<SessionLevelProgressionDataModel>& SessionLevelProgressionDataModel::JsonFields() {
    using M = SessionLevelProgressionDataModel;
    // Built on the first call and shared by later ones. The strings are the keys in the save file,
    // so they must stay as they are even when a member is renamed.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("gameRoundId", &M::gameRoundId), JsonField("movesMade", &M::movesMade),
        JsonField("movesRemaining", &M::movesRemaining), JsonField("levelIdx", &M::levelIdx),
        JsonField("levelName", &M::levelName), JsonField("score", &M::score), JsonField("combo", &M::combo),
        JsonField("comboActivationState", &M::comboActivationState),
        JsonField("comboMovesCounter", &M::comboMovesCounter),
        JsonField("sessionRevives", &M::sessionRevives), JsonField("coinsSpent", &M::coinsSpent),
        JsonField("targets", &M::targets), JsonField<SavedPlayedWordsCodec>("playedWords", &M::playedWords),
        JsonField("board", &M::board));
    return table;
}

const engine::JsonFieldTable<LevelProgressionDataModel>& LevelProgressionDataModel::JsonFields() {
    using M = LevelProgressionDataModel;
    // The base record's table goes in along with the two fields declared here; without it the
    // inherited fields would be left out of the mapping.
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(),
                                                        JsonField("revives", &M::revives),
                                                        JsonField("sessionLevelProgression", &M::sessionLevelProgression));
    return table;
}

}  // namespace lexiburst
