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

    static const engine::JsonFieldTable<MultiplierConfigDataModel>& JsonFields();
};

class ExtraMoveConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::ExtraMove; }

    static const engine::JsonFieldTable<ExtraMoveConfigDataModel>& JsonFields();
};

class BoxesConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Box; }

    static const engine::JsonFieldTable<BoxesConfigDataModel>& JsonFields();
};

class AppleConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Apple; }

    static const engine::JsonFieldTable<AppleConfigDataModel>& JsonFields();
};

// With `blocksFallingTiles`, tiles cannot fall through an iced cell.
class IceConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    bool blocksFallingTiles = false;

    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Ice; }
    int MaxValue() const override { return 3; }

    static const engine::JsonFieldTable<IceConfigDataModel>& JsonFields();
};

class BlockedConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Blocked; }

    static const engine::JsonFieldTable<BlockedConfigDataModel>& JsonFields();
};

class LetterAppleConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::LetterApple; }

    static const engine::JsonFieldTable<LetterAppleConfigDataModel>& JsonFields();
};

class ButterflyConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Butterfly; }

    static const engine::JsonFieldTable<ButterflyConfigDataModel>& JsonFields();
};

// Without `tilesPlayable`, a scanned cell cannot be traced.
class ScannerConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    bool tilesPlayable = false;

    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Scanner; }

    static const engine::JsonFieldTable<ScannerConfigDataModel>& JsonFields();
};

// What clearing a camera cell adds to the word.
class CameraConfigDataModel final : public BaseLevelMechanicConfigDataModel {
public:
    bool clearBonusIncluded = false;
    int clearBonusAmount = 0;

    lexiburst::MechanicType MechanicType() const override { return lexiburst::MechanicType::Camera; }

    static const engine::JsonFieldTable<CameraConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
