#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/json/json_fwd.h"

#include "presentation/sequencer/sequencer_command.h"

namespace lexiburst {

// Makes command assets from their authored JSON by the "$type" the text
// names. Each command kind registers its reader here; the table is code, not
// run state, so it survives the program resets that tests make.
struct SequencerCommandRegistry {
    // Reads one asset of a kind from its JSON object (the "$type" included).
    using Reader = std::function<std::shared_ptr<const BaseSequencerCommandSo>(const nlohmann::ordered_json&)>;

    static void Register(const std::string& type, Reader reader);
    static bool IsRegistered(const std::string& type);
    // Throws std::invalid_argument for a text without a "$type" string or
    // with a kind nobody registered; a reader's own errors pass through.
    static std::shared_ptr<const BaseSequencerCommandSo> Create(const nlohmann::ordered_json& asset);

private:
    static std::map<std::string, Reader>& Readers();
};

}  // namespace lexiburst
