#pragma once

#include "mechanics/config/base_level_mechanic_config_data_model.h"

namespace lexiburst {

// The settings record of each mechanic kind. A kind with no fields of its own
// still has its record, for its switch, spawning and tutorial text.

// How the multiplier acts on the word's score, its letters and the other
// mechanics it hits; each can use the multiplier of the whole clear
// instead of the path's alone.
class MultiplierConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    bool multipliesScore = false;
    bool scoreUsesTotalMultiplier = false;
    bool multipliesLetters = false;
    bool lettersUsesTotalMultiplier = false;
    bool multipliesMechanics = false;
    bool mechanicsUsesTotalMultiplier = false;

    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Multiplier; }
    int MaxValue() const override { return 5; }

    static const engine::JsonFieldTable<MultiplierConfigDataModel>& JsonFields() {
        using M = MultiplierConfigDataModel;
        static const auto table = engine::MakeJsonFields<M>(
            BaseLevelMechanicConfigDataModel::JsonFields(), engine::JsonField("multipliesScore", &M::multipliesScore),
            engine::JsonField("scoreUsesTotalMultiplier", &M::scoreUsesTotalMultiplier),
            engine::JsonField("multipliesLetters", &M::multipliesLetters),
            engine::JsonField("lettersUsesTotalMultiplier", &M::lettersUsesTotalMultiplier),
            engine::JsonField("multipliesMechanics", &M::multipliesMechanics),
            engine::JsonField("mechanicsUsesTotalMultiplier", &M::mechanicsUsesTotalMultiplier));
        return table;
    }
};

class ExtraMoveConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::ExtraMove; }

    static const engine::JsonFieldTable<ExtraMoveConfigDataModel>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<ExtraMoveConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
        return table;
    }
};

class BoxesConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Box; }

    static const engine::JsonFieldTable<BoxesConfigDataModel>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<BoxesConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
        return table;
    }
};

class AppleConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Apple; }

    static const engine::JsonFieldTable<AppleConfigDataModel>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<AppleConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
        return table;
    }
};

// With `blocksFallingTiles`, tiles cannot fall through an iced cell.
class IceConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    bool blocksFallingTiles = false;

    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Ice; }
    int MaxValue() const override { return 3; }

    static const engine::JsonFieldTable<IceConfigDataModel>& JsonFields() {
        using M = IceConfigDataModel;
        static const auto table =
            engine::MakeJsonFields<M>(BaseLevelMechanicConfigDataModel::JsonFields(),
                                      engine::JsonField("blocksFallingTiles", &M::blocksFallingTiles));
        return table;
    }
};

class BlockedConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Blocked; }

    static const engine::JsonFieldTable<BlockedConfigDataModel>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<BlockedConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
        return table;
    }
};

class LetterAppleConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::LetterApple; }

    static const engine::JsonFieldTable<LetterAppleConfigDataModel>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<LetterAppleConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
        return table;
    }
};

class ButterflyConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Butterfly; }

    static const engine::JsonFieldTable<ButterflyConfigDataModel>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<ButterflyConfigDataModel>(BaseLevelMechanicConfigDataModel::JsonFields());
        return table;
    }
};

// Without `tilesPlayable`, a scanned cell cannot be traced.
class ScannerConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    bool tilesPlayable = false;

    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Scanner; }

    static const engine::JsonFieldTable<ScannerConfigDataModel>& JsonFields() {
        using M = ScannerConfigDataModel;
        static const auto table = engine::MakeJsonFields<M>(BaseLevelMechanicConfigDataModel::JsonFields(),
                                                            engine::JsonField("tilesPlayable", &M::tilesPlayable));
        return table;
    }
};

// What clearing a camera cell adds to the word.
class CameraConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    bool clearBonusIncluded = false;
    int clearBonusAmount = 0;

    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Camera; }

    static const engine::JsonFieldTable<CameraConfigDataModel>& JsonFields() {
        using M = CameraConfigDataModel;
        static const auto table =
            engine::MakeJsonFields<M>(BaseLevelMechanicConfigDataModel::JsonFields(),
                                      engine::JsonField("clearBonusIncluded", &M::clearBonusIncluded),
                                      engine::JsonField("clearBonusAmount", &M::clearBonusAmount));
        return table;
    }
};

}  // namespace lexiburst
