#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/reset_registry.h"
#include "engine/json/json_fwd.h"
#include "foundation/records/serializable_color.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace lexiburst {

// How a text is styled: face colour, outline, underlay and glow. Profiles
// with equal fields hash alike and share one styled material for the run.
class TextColorProfile {
public:
    // What our text renderer reads. Its materials are property bags, so a
    // shader keyword is a property holding 1 (on) or 0 (off).
    static constexpr std::string_view OutlineKeyword = "OUTLINE_ON";
    static constexpr std::string_view UnderlayKeyword = "UNDERLAY_ON";
    static constexpr std::string_view GlowKeyword = "GLOW_ON";
    static constexpr std::string_view OutlineColorProperty = "_OutlineColor";
    static constexpr std::string_view OutlineWidthProperty = "_OutlineWidth";
    static constexpr std::string_view UnderlayColorProperty = "_UnderlayColor";
    static constexpr std::string_view UnderlaySoftnessProperty = "_UnderlaySoftness";
    static constexpr std::string_view UnderlayOffsetXProperty = "_UnderlayOffsetX";
    static constexpr std::string_view UnderlayOffsetYProperty = "_UnderlayOffsetY";
    static constexpr std::string_view UnderlayDilateProperty = "_UnderlayDilate";
    static constexpr std::string_view GlowColorProperty = "_GlowColor";
    static constexpr std::string_view GlowOuterProperty = "_GlowOuter";

    // Styled materials by profile hash, shared by every profile and never
    // released during the run. The key is the hash alone, so a text whose
    // font material differs from the first one styled under a hash still
    // gets the material derived from that first one.
    // Defined in text_color_profile.cpp, with its reset: the map's clean-up
    // would otherwise be compiled again in every file that includes this.
    static std::map<std::int32_t, std::shared_ptr<engine::Material>> CachedSharedMaterials;

    bool useFaceColor = true;
    SerializableColor faceColor;
    bool useOutline = false;
    SerializableColor outlineColor;
    float outlineWidth = 0.2f;
    bool useUnderlay = false;
    SerializableColor underlayColor;
    float underlaySoftness = 0.5f;
    float underlayOffsetX = 0.0f;
    float underlayOffsetY = 0.0f;
    float underlayDilate = 0.0f;
    bool useGlow = false;
    SerializableColor glowColor;
    float glowOuter = 0.2f;

    // Gives the text the styled material for this profile (deriving it from
    // the text's current material the first time), then its face colour when
    // useFaceColor is set.
    void Apply(engine::Text& text);
    void ApplyToMaterial(engine::Material& material) const;

    // Computed once per profile object and kept: later field changes keep the
    // first hash (and so the material first derived under it).
    std::int32_t GetHash();

    // Not saved: a loaded profile computes its hash afresh.
    std::int32_t cachedHash = 0;

    static const engine::JsonFieldTable<TextColorProfile>& JsonFields();

private:
    static const bool _cacheReset;
};

}  // namespace lexiburst
