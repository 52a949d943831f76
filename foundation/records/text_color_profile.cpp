/*
 * Styles a text by giving it a material derived once per distinct hash and then kept in a shared
 * map. Apply asks GetHash for the key, looks the material up, and on a miss copies the text's own
 * material and lets ApplyToMaterial write outline, underlay and glow into the copy. Later texts
 * with the same key receive that same object, so a change made to it shows on all of them.
 */
#include "foundation/records/text_color_profile.h"

#include <bit>
#include <string>

#include "engine/json/json_fields.h"
#include "engine/ui/material.h"
#include "engine/ui/text.h"

namespace lexiburst {

std::map<std::int32_t, std::shared_ptr<engine::Material>> TextColorProfile::CachedSharedMaterials;
const bool TextColorProfile::_cacheReset = engine::ResetRegistry::Register([] { CachedSharedMaterials.clear(); });

namespace {

// A deterministic combiner, so a profile hashes the same in every run.
class HashCombiner {
public:
    void Add(bool value) { Mix(value ? 1u : 0u); }
    // 0.0 and -0.0 compare equal but differ in their bits, so both are hashed as 0.0 to keep equal
    // profiles on one key.
    void Add(float value) { Mix(std::bit_cast<std::uint32_t>(value == 0.0f ? 0.0f : value)); }
    void Add(const SerializableColor& value) {
        // FNV-1a over the colour text.
        std::uint32_t h = 2166136261u;
        // Unsigned, so that bytes above 127 are not sign-extended into the upper bits of h.
        for (unsigned char c : value.color) h = (h ^ c) * 16777619u;
        Mix(h);
    }
    std::int32_t Result() const { return static_cast<std::int32_t>(_hash); }

private:
    void Mix(std::uint32_t value) { _hash ^= value + 0x9E3779B9u + (_hash << 6) + (_hash >> 2); }
    std::uint32_t _hash = 0x811C9DC5u;
};

}  // namespace

void TextColorProfile::Apply(engine::Text& text) {
    const std::int32_t key = GetHash();
    auto& cached = CachedSharedMaterials[key];
    if (!cached) {
        cached = text.material ? std::make_shared<engine::Material>(*text.material) : std::make_shared<engine::Material>();
        ApplyToMaterial(*cached);
    }
    text.material = cached;
    // Set on the text itself on every call, cache hit or not, since ApplyToMaterial writes no face
    // colour.
    if (useFaceColor) text.color = faceColor.Color();
}

void TextColorProfile::ApplyToMaterial(engine::Material& material) const {
    const auto keyword = [&](std::string_view name, bool on) { material.SetFloat(name, on ? 1.0f : 0.0f); };
    keyword(OutlineKeyword, useOutline);
    // An outline that is off also gets width 0, while underlay and glow values stay as they were
    // when their keyword is off.
    material.SetFloat(OutlineWidthProperty, useOutline ? outlineWidth : 0.0f);
    material.SetColor(OutlineColorProperty, outlineColor.Color());

    keyword(UnderlayKeyword, useUnderlay);
    if (useUnderlay) {
        material.SetColor(UnderlayColorProperty, underlayColor.Color());
        material.SetFloat(UnderlaySoftnessProperty, underlaySoftness);
        material.SetFloat(UnderlayOffsetXProperty, underlayOffsetX);
        material.SetFloat(UnderlayOffsetYProperty, underlayOffsetY);
        material.SetFloat(UnderlayDilateProperty, underlayDilate);
    }

    keyword(GlowKeyword, useGlow);
    if (useGlow) {
        material.SetColor(GlowColorProperty, glowColor.Color());
        material.SetFloat(GlowOuterProperty, glowOuter);
    }
}

std::int32_t TextColorProfile::GetHash() {
    // 0 stands for not yet computed, so a hash that comes out as 0 is simply worked out again next
    // time.
    if (cachedHash != 0) return cachedHash;
    HashCombiner hash;
    // Mixing depends on order, so moving a line changes the keys. Each styling field needs a line
    // here, or profiles that differ only in that field would share a material.
    hash.Add(useFaceColor);
    hash.Add(faceColor);
    hash.Add(useOutline);
    hash.Add(outlineColor);
    hash.Add(outlineWidth);
    hash.Add(useUnderlay);
    hash.Add(underlayColor);
    hash.Add(underlaySoftness);
    hash.Add(underlayOffsetX);
    hash.Add(underlayOffsetY);
    hash.Add(underlayDilate);
    hash.Add(useGlow);
    hash.Add(glowColor);
    hash.Add(glowOuter);
    cachedHash = hash.Result();
    return cachedHash;
}

const engine::JsonFieldTable<TextColorProfile>& TextColorProfile::JsonFields() {
    using P = TextColorProfile;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<P>(
        JsonField("useFaceColor", &P::useFaceColor), JsonField("faceColor", &P::faceColor),
        JsonField("useOutline", &P::useOutline), JsonField("outlineColor", &P::outlineColor),
        JsonField("outlineWidth", &P::outlineWidth), JsonField("useUnderlay", &P::useUnderlay),
        JsonField("underlayColor", &P::underlayColor), JsonField("underlaySoftness", &P::underlaySoftness),
        JsonField("underlayOffsetX", &P::underlayOffsetX), JsonField("underlayOffsetY", &P::underlayOffsetY),
        JsonField("underlayDilate", &P::underlayDilate), JsonField("useGlow", &P::useGlow),
        JsonField("glowColor", &P::glowColor), JsonField("glowOuter", &P::glowOuter));
    return table;
}

}  // namespace lexiburst
