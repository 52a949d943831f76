#include "presentation/sequencer/sequencer_command_registry.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/scene_object.h"
#include "presentation/sequencer/arc_anchor_sequencer_command.h"
#include "presentation/sequencer/scale_sequencer_command.h"

namespace lexiburst {

namespace {

template <typename Asset>
SequencerCommandRegistry::Reader WithoutParameters() {
    return [](const nlohmann::ordered_json&) { return std::make_shared<const Asset>(); };
}

}  // namespace

std::map<std::string, SequencerCommandRegistry::Reader>& SequencerCommandRegistry::Readers() {
    // The kinds this library defines are listed here rather than registered
    // from their own files, which a static link could leave out.
    static std::map<std::string, Reader> readers{
        {"ArcAnchorSequencerCommandSo", WithoutParameters<ArcAnchorSequencerCommandSo>()},
        {"ScaleSequencerCommandSo", WithoutParameters<ScaleSequencerCommandSo>()},
    };
    return readers;
}

void SequencerCommandRegistry::Register(const std::string& type, Reader reader) {
    Readers()[type] = std::move(reader);
}

bool SequencerCommandRegistry::IsRegistered(const std::string& type) { return Readers().count(type) > 0; }

std::shared_ptr<const BaseSequencerCommandSo> SequencerCommandRegistry::Create(const nlohmann::ordered_json& asset) {
    if (!asset.is_object() || !asset.contains("$type") || !asset["$type"].is_string())
        throw std::invalid_argument("command has no \"$type\"");
    const std::string type = asset["$type"].get<std::string>();
    const auto found = Readers().find(type);
    if (found == Readers().end()) throw std::invalid_argument("unknown command type \"" + type + "\"");
    return found->second(asset);
}

}  // namespace lexiburst
