/*
 * Turns a JSON object into an immutable command asset by looking up a reader under the object's
 * "$type" string and handing it the whole object. The map from type names to readers lives inside
 * Readers, which Register, IsRegistered and Create go through, so an entry added by one is seen at
 * once by the others. Two templates build the readers for the listed kinds: one fills a
 * default-made asset from the JSON, the other ignores the JSON. Registering a further kind has to
 * happen before the first Create that names it.
 */
#include "presentation/sequencer/sequencer_command_registry.h"

#include <stdexcept>
#include <utility>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "presentation/sequencer/arc_anchor_sequencer_command.h"
#include "presentation/sequencer/cross_fade_sprite_color_sequencer_command.h"
#include "presentation/sequencer/fade_sequencer_commands.h"
#include "presentation/sequencer/instant_sequencer_commands.h"
#include "presentation/sequencer/move_anchor_sequencer_command.h"
#include "presentation/sequencer/path_tween_sequencer_command.h"
#include "presentation/sequencer/pulse_fade_canvas_group_sequencer_command.h"
#include "presentation/sequencer/pulse_scale_sequencer_command.h"
#include "presentation/sequencer/punch_shake_anchor_sequencer_commands.h"
#include "presentation/sequencer/rotate_sequencer_commands.h"
#include "presentation/sequencer/scale_sequencer_command.h"

namespace lexiburst {

namespace {

// For kinds with nothing to read: the JSON is ignored, so members besides "$type" pass unnoticed,
// and each call makes a new default-constructed asset.
template <typename Asset>
SequencerCommandRegistry::Reader WithoutParameters() {
    return [](const nlohmann::ordered_json&) { return std::make_shared<const Asset>(); };
}

// The asset's members present in the text replace its defaults.
template <typename Asset>
SequencerCommandRegistry::Reader WithFields() {
    return [](const nlohmann::ordered_json& json) {
        auto asset = std::make_shared<Asset>();
        Asset::JsonFields().ReadMembers(json, *asset);
        // The asset is writable only until here; from now on it is shared as const, so steps that
        // use the same asset cannot change it for one another.
        return std::shared_ptr<const Asset>(std::move(asset));
    };
}

}  // namespace

// The static is local so that the table is filled on first use, which makes a Register call work
// even while other files' statics are still being initialised. It hands out a reference to the one
// map, so changes and lookups must not overlap between threads.
std::map<std::string, SequencerCommandRegistry::Reader>& SequencerCommandRegistry::Readers() {
    // The kinds this library defines are listed here rather than registered
    // from their own files, which a static link could leave out.
    static std::map<std::string, Reader> readers{
        {"ArcAnchorSequencerCommandSo", WithFields<ArcAnchorSequencerCommandSo>()},
        {"CrossFadeSpriteColorSequencerCommandSo", WithFields<CrossFadeSpriteColorSequencerCommandSo>()},
        {"FadeCanvasGroupSequencerCommandSo", WithFields<FadeCanvasGroupSequencerCommandSo>()},
        {"FadeImageSequencerCommandSo", WithFields<FadeImageSequencerCommandSo>()},
        {"FadeSpriteSequencerCommandSo", WithFields<FadeSpriteSequencerCommandSo>()},
        {"FadeTmpTextSequencerCommandSo", WithFields<FadeTmpTextSequencerCommandSo>()},
        {"MoveAnchorSequencerCommandSo", WithFields<MoveAnchorSequencerCommandSo>()},
        {"PathTweenSequencerCommandSo", WithFields<PathTweenSequencerCommandSo>()},
        {"PlayAnimationSequencerCommandSo", WithFields<PlayAnimationSequencerCommandSo>()},
        {"PlayParticleSystemSequencerCommandSo", WithFields<PlayParticleSystemSequencerCommandSo>()},
        {"PlaySequenceSequencerCommandSo", WithoutParameters<PlaySequenceSequencerCommandSo>()},
        {"PlaySoundConfigSequencerCommandSo", WithoutParameters<PlaySoundConfigSequencerCommandSo>()},
        {"PulseFadeCanvasGroupSequencerCommandSo", WithFields<PulseFadeCanvasGroupSequencerCommandSo>()},
        {"PulseScaleSequencerCommandSo", WithFields<PulseScaleSequencerCommandSo>()},
        {"PunchAnchorSequencerCommandSo", WithFields<PunchAnchorSequencerCommandSo>()},
        {"RotateSequencerCommandSo", WithFields<RotateSequencerCommandSo>()},
        {"RotateTransformSequencerCommandSo", WithFields<RotateTransformSequencerCommandSo>()},
        {"ScaleSequencerCommandSo", WithFields<ScaleSequencerCommandSo>()},
        {"ShakeAnchorSequencerCommandSo", WithFields<ShakeAnchorSequencerCommandSo>()},
    };
    return readers;
}

// A name already in the table gets the new reader in place of the old one, including the kinds
// listed above.
void SequencerCommandRegistry::Register(const std::string& type, Reader reader) {
    Readers()[type] = std::move(reader);
}

bool SequencerCommandRegistry::IsRegistered(const std::string& type) { return Readers().count(type) > 0; }

std::shared_ptr<const BaseSequencerCommandSo> SequencerCommandRegistry::Create(const nlohmann::ordered_json& asset) {
    // The order of the tests matters: indexing a const JSON object with a key it lacks is
    // undefined, so contains has to come before the lookup.
    if (!asset.is_object() || !asset.contains("$type") || !asset["$type"].is_string())
        throw std::invalid_argument("command has no \"$type\"");
    const std::string type = asset["$type"].get<std::string>();
    const auto found = Readers().find(type);
    if (found == Readers().end()) throw std::invalid_argument("unknown command type \"" + type + "\"");
    return found->second(asset);
}

}  // namespace lexiburst
