/*
 * Builds the JSON field table of each mechanic kind by layering: the base config's fields come
 * first, then the shared spawning and tutorial fields, then whatever the kind adds. Each table is
 * a local static, made on the first call and returned by reference from then on. A kind's type and
 * highest value come from virtual methods, so they are not among the mapped fields.
 */
#include "mechanics/config/level_mechanic_config_data_models.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MultiplierConfigDataModel>& MultiplierConfigDataModel::JsonFields() {
    using M = MultiplierConfigDataModel;
    // The switches form three pairs, for score, letters and mechanics: one turns the
    // multiplication on, the other selects the total multiplier. They are mapped independently, so
    // nothing here rejects a total switch whose partner is off.
    static const auto table = engine::MakeJsonFields<M>(
        BaseLevelMechanicConfigDataModel::JsonFields(), engine::JsonField("multipliesScore", &M::multipliesScore),
        engine::JsonField("scoreUsesTotalMultiplier", &M::scoreUsesTotalMultiplier),
        engine::JsonField("multipliesLetters", &M::multipliesLetters),
        engine::JsonField("lettersUsesTotalMultiplier", &M::lettersUsesTotalMultiplier),
        engine::JsonField("multipliesMechanics", &M::multipliesMechanics),
        engine::JsonField("mechanicsUsesTotalMultiplier", &M::mechanicsUsesTotalMultiplier));
    return table;
}

const engine::JsonFieldTable<ExtraMoveConfigDataModel>& ExtraMoveConfigDataModel::JsonFields() {
    // No fields are added, yet the table must be made for this class: the inherited function
    // returns one typed for the abstract base.
    static const auto table =
        engine::MakeJsonFields<ExtraMoveConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
    return table;
}

const engine::JsonFieldTable<BoxesConfigDataModel>& BoxesConfigDataModel::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<BoxesConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
    return table;
}

const engine::JsonFieldTable<AppleConfigDataModel>& AppleConfigDataModel::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<AppleConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
    return table;
}

const engine::JsonFieldTable<IceConfigDataModel>& IceConfigDataModel::JsonFields() {
    using M = IceConfigDataModel;
    // The maximum of 3 for ice is absent here because MaxValue() returns it from code.
    static const auto table =
        engine::MakeJsonFields<M>(BaseLevelMechanicConfigDataModel::JsonFields(),
                                  engine::JsonField("blocksFallingTiles", &M::blocksFallingTiles));
    return table;
}

const engine::JsonFieldTable<BlockedConfigDataModel>& BlockedConfigDataModel::JsonFields() {
    // An empty addition like this one is where a first setting of the kind's own would be listed.
    static const auto table =
        engine::MakeJsonFields<BlockedConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
    return table;
}

const engine::JsonFieldTable<LetterAppleConfigDataModel>& LetterAppleConfigDataModel::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<LetterAppleConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
    return table;
}

const engine::JsonFieldTable<ButterflyConfigDataModel>& ButterflyConfigDataModel::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<ButterflyConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
    return table;
}

const engine::JsonFieldTable<ScannerConfigDataModel>& ScannerConfigDataModel::JsonFields() {
    using M = ScannerConfigDataModel;
    // Without an entry of its own, tilesPlayable would stay at its default of false whatever the
    // JSON held.
    static const auto table = engine::MakeJsonFields<M>(BaseLevelMechanicConfigDataModel::JsonFields(),
                                                        engine::JsonField("tilesPlayable", &M::tilesPlayable));
    return table;
}

const engine::JsonFieldTable<CameraConfigDataModel>& CameraConfigDataModel::JsonFields() {
    using M = CameraConfigDataModel;
    // The bonus switch and its amount are separate entries, so an amount can be present while the
    // switch is off; their defaults are false and 0.
    static const auto table =
        engine::MakeJsonFields<M>(BaseLevelMechanicConfigDataModel::JsonFields(),
                                  engine::JsonField("clearBonusIncluded", &M::clearBonusIncluded),
                                  engine::JsonField("clearBonusAmount", &M::clearBonusAmount));
    return table;
}

}  // namespace lexiburst
