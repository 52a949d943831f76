#include <mutex>

#include "foundation/records/text_color_profile_asset.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "presentation/audio/sound_config.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// Kept in one linked file rather than in static initialisers next to each
// kind: a static library drops object files nobody references, and a kind
// registered there would silently be unknown to the reader.
void VisualDataKinds::RegisterAll() {
    static std::once_flag once;
    std::call_once(once, [] {
        VisualDataTypeRegistry::Register<VisualDataModel>("VisualDataModel");
        VisualDataTypeRegistry::Register<TextColorProfileAsset>("TextColorProfileAsset");
        VisualDataTypeRegistry::Register<MechanicsVisualData>("MechanicsVisualData");
        VisualDataTypeRegistry::Register<SoundConfig>("SoundConfig");
    });
}

}  // namespace lexiburst
