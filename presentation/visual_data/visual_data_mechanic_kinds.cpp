/*
 * Makes the base record, text colours, board mechanics and sounds creatable by name when authored
 * JSON is read. It runs inside the call_once of VisualDataKinds::RegisterAll, ahead of the motion
 * and effect groups. A new kind of this sort needs its header included here and a line below, or
 * its records are rejected as unknown.
 */
#include "presentation/visual_data/visual_data_kind_groups.h"

#include "engine/json/json.h"
#include "foundation/records/text_color_profile_asset.h"
#include "mechanics/butterfly/butterfly_mechanic_visual_data.h"
#include "mechanics/visuals/mechanic_kind_visual_data.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "mechanics/visuals/multiplier_mechanic_visual_data.h"
#include "presentation/audio/sound_config.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst::visual_data_kinds {

// The base kind, text colours, the board mechanics' looks and the sounds.
void RegisterMechanicKinds() {
    // The base type is a kind in its own right: a record naming it has just a visualID, and a
    // lookup asking for a derived type returns none for it.
    VisualDataTypeRegistry::Register<VisualDataModel>("VisualDataModel");
    VisualDataTypeRegistry::Register<TextColorProfileAsset>("TextColorProfileAsset");
    VisualDataTypeRegistry::Register<MechanicsVisualData>("MechanicsVisualData");
    VisualDataTypeRegistry::Register<MultiplierMechanicVisualData>("MultiplierMechanicVisualData");
    VisualDataTypeRegistry::Register<BoxMechanicVisualData>("BoxMechanicVisualData");
    VisualDataTypeRegistry::Register<AppleMechanicVisualData>("AppleMechanicVisualData");
    VisualDataTypeRegistry::Register<IceMechanicVisualData>("IceMechanicVisualData");
    VisualDataTypeRegistry::Register<BlockedMechanicVisualData>("BlockedMechanicVisualData");
    VisualDataTypeRegistry::Register<ScannerMechanicVisualData>("ScannerMechanicVisualData");
    VisualDataTypeRegistry::Register<CameraMechanicVisualData>("CameraMechanicVisualData");
    VisualDataTypeRegistry::Register<ButterflyMechanicVisualData>("ButterflyMechanicVisualData");
    VisualDataTypeRegistry::Register<LetterAppleMechanicVisualData>("LetterAppleMechanicVisualData");
    VisualDataTypeRegistry::Register<SoundConfig>("SoundConfig");
}

}  // namespace lexiburst::visual_data_kinds
