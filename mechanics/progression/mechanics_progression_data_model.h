#pragma once

#include <map>
#include <memory>

#include "foundation/persistence/progression_data_model.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// What the player has seen of one mechanic kind.
class MechanicProgressionDataModel : public ProgressionDataModel {
public:
    MechanicType type = MechanicType::None;
    bool shownTutorial = false;
    // The level index at which the tutorial text was shown.
    int tutorialShownLevel = 0;

    static const engine::JsonFieldTable<MechanicProgressionDataModel>& JsonFields();
};

using MechanicProgressionDictionary = std::map<MechanicType, std::shared_ptr<MechanicProgressionDataModel>>;

// The saved progress of every mechanic kind, keyed by the kind's name
// ("Ice"); a record's `type` is the kind's number.
class MechanicsProgressionDataModel : public ProgressionDataModel {
public:
    MechanicProgressionDictionary mechanicProgression;

    static const engine::JsonFieldTable<MechanicsProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst

namespace engine {

// Keys are kind names, read ignoring case; a key that names no kind is
// dropped with an error, so one bad entry never costs the rest of the save.
template <>
struct JsonCodec<lexiburst::MechanicProgressionDictionary> {
    static Json Write(const lexiburst::MechanicProgressionDictionary& dictionary, JsonWriteContext& ctx);
    static void Read(const Json& json, lexiburst::MechanicProgressionDictionary& dictionary);
};

}  // namespace engine
