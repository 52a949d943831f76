/*
 * Builds a sequencer's steps from a JSON resource. Load reads the resource and its flags, then
 * passes each entry to ReadStep, which resolves the target, command and conditions against the
 * sequencer's own object. The helpers report bad input by throwing, and Load decides how far the
 * damage reaches: a bad resource ends the load, a bad step costs only that step. Commands named by
 * path come from a cache shared by all sequencers, while inline ones are created for their step.
 */
#include "presentation/sequencer/sequence_resource_loader.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "foundation/flow/sequencer_step_condition_ctrl.h"
#include "presentation/audio/play_sound_cmd.h"
#include "presentation/audio/sound_config.h"
#include "presentation/visual_data/visual_database_data_model.h"
#include "presentation/sequencer/sequencer_command_registry.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

namespace {

using Json = nlohmann::ordered_json;

const std::string kSharedCommandFolder = "Sequences/Commands/";

std::map<std::string, std::shared_ptr<const BaseSequencerCommandSo>>& SharedCommands() {
    static std::map<std::string, std::shared_ptr<const BaseSequencerCommandSo>> commands;
    // The static initialiser registers the clearing callback once, on the first call, however
    // often the cache is fetched. The lambda needs no capture because the map is static too.
    static const bool resetRegistered = engine::ResetRegistry::Register([] { commands.clear(); });
    (void)resetRegistered;
    return commands;
}

// A missing key keeps the value the field already has. A key that is present with the wrong type,
// null included for a bool or a number, makes get throw, and the caller's error handling takes
// over.
template <typename T>
void ReadIfPresent(const Json& json, const char* key, T& field) {
    if (json.contains(key)) field = json.at(key).get<T>();
}

engine::SceneObject* FindBelow(engine::SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    engine::SceneObject* found = root.Find(path);
    if (!found) throw std::invalid_argument("no object \"" + path + "\" below \"" + root.name() + "\"");
    return found;
}

// A component named by its kind, for the commands whose target is the
// component itself.
engine::Object* ComponentOf(engine::SceneObject& holder, const std::string& kind) {
    engine::Object* component = nullptr;
    if (kind == "SpriteRenderer") component = holder.GetComponent<engine::SpriteRenderer>();
    else if (kind == "RectTransform") component = holder.GetComponent<engine::RectTransform>();
    else throw std::invalid_argument("unknown component kind \"" + kind + "\"");
    if (!component) throw std::invalid_argument("\"" + holder.name() + "\" has no " + kind);
    return component;
}

std::shared_ptr<SoundConfig> SoundConfigNamed(const std::string& id) {
    const auto database = PlaySoundCmd::SoundDatabase();
    // A missing database, an unknown id and an entry of another type all end as a null config, so
    // one check covers the three cases.
    auto config = database ? std::dynamic_pointer_cast<SoundConfig>(database->GetVisualData(id)) : nullptr;
    if (!config) throw std::invalid_argument("no sound config \"" + id + "\"");
    return config;
}

// "target" is a path below the sequencer's object; {"object": path,
// "component": kind} is a component of that object; {"soundConfig": id} is
// a sound config of the scene's sound database.
SequencerTarget ReadTarget(const Json& json, engine::SceneObject& root) {
    if (!json.contains("target")) return &root;
    const Json& target = json.at("target");
    if (target.is_string()) return FindBelow(root, target.get<std::string>());
    if (!target.is_object()) throw std::invalid_argument("\"target\" is neither a path nor an object");
    // Tested first, so "object" and "component" are ignored when a sound config is named.
    if (target.contains("soundConfig")) return SoundConfigNamed(target.at("soundConfig").get<std::string>());
    // Without "object" the path is empty and the holder is the root itself, so {"component":
    // "RectTransform"} means the sequencer object's own rectangle.
    engine::SceneObject* holder = FindBelow(root, target.value("object", std::string()));
    if (!target.contains("component")) return holder;
    return ComponentOf(*holder, target.at("component").get<std::string>());
}

std::shared_ptr<SequencerStepCtrl> ReadStep(const Json& json, engine::SceneObject& root) {
    if (!json.is_object()) throw std::invalid_argument("a step must be an object");
    auto step = std::make_shared<SequencerStepCtrl>();
    ReadIfPresent(json, "disableThisStep", step->disableThisStep);
    ReadIfPresent(json, "commandExecutionDelay", step->commandExecutionDelay);
    ReadIfPresent(json, "joinWithNextStep", step->joinWithNextStep);
    // Resolved even for a step marked disabled, so a bad path there is still reported as an error.
    step->targetObject = ReadTarget(json, root);

    // A missing or null command is allowed and leaves the step without one, for steps that serve
    // only for their delay, conditions or events.
    if (json.contains("command") && !json.at("command").is_null()) {
        const Json& command = json.at("command");
        // A string is the path of a shared asset; anything else is taken as an inline asset and
        // left to the registry to judge.
        step->command = command.is_string() ? SequenceResourceLoader::SharedCommand(command.get<std::string>())
                                            : SequencerCommandRegistry::Create(command);
    }
    if (json.contains("conditions")) {
        for (const Json& path : json.at("conditions")) {
            engine::SceneObject* holder = FindBelow(root, path.get<std::string>());
            auto* condition = holder->GetComponent<SequencerStepConditionCtrl>();
            if (!condition) throw std::invalid_argument("\"" + holder->name() + "\" carries no step condition");
            // Each listed path gets its own gate, in the authored order. A path whose object lacks
            // the condition component rejects the whole step, so a step never runs with a
            // condition silently dropped.
            auto gate = std::make_shared<SequencerStepCondition>();
            gate->condition = condition;
            step->stepConditions.push_back(std::move(gate));
        }
    }
    return step;
}

}  // namespace

std::shared_ptr<const BaseSequencerCommandSo> SequenceResourceLoader::SharedCommand(const std::string& resourcePath) {
    // rfind with position 0 can match only at the very start, which makes this a prefix test:
    // "Sequences/PanelShow" is refused, "Sequences/Commands/X" passes.
    if (resourcePath.rfind(kSharedCommandFolder, 0) != 0)
        throw std::invalid_argument("shared command \"" + resourcePath + "\" is not under \"" + kSharedCommandFolder +
                                    "\"");
    auto& cache = SharedCommands();
    if (const auto found = cache.find(resourcePath); found != cache.end()) return found->second;
    const std::optional<Json> asset = engine::Resources::LoadJson(resourcePath);
    if (!asset) throw std::invalid_argument("shared command \"" + resourcePath + "\" not found");
    auto command = SequencerCommandRegistry::Create(*asset);
    // Reached only after a successful read, so a failed path is not remembered and the next
    // request tries it again.
    cache.emplace(resourcePath, command);
    return command;
}

SequencerCtrl* SequenceResourceLoader::Attach(engine::SceneObject& holder, const std::string& resourcePath) {
    auto* sequencer = holder.AddComponent<SequencerCtrl>();
    // The result of Load is not passed on: after a failed read the caller still receives the
    // sequencer, with no steps.
    Load(*sequencer, resourcePath);
    return sequencer;
}

bool SequenceResourceLoader::Load(SequencerCtrl& sequencer, const std::string& resourcePath) {
    // Cleared before anything can fail, so a failed load cannot leave the steps of an earlier
    // sequence behind.
    sequencer.sequenceSteps.clear();
    engine::SceneObject& root = *sequencer.sceneObject();
    Json sequence;
    try {
        std::optional<Json> loaded = engine::Resources::LoadJson(resourcePath);
        if (!loaded) throw std::invalid_argument("not found");
        if (!loaded->is_object()) throw std::invalid_argument("not a JSON object");
        sequence = std::move(*loaded);
        // The flags are written straight to the sequencer before "steps" is checked, and a key
        // that is absent leaves the sequencer's current setting alone.
        ReadIfPresent(sequence, "playOnStart", sequencer.playOnStart);
        ReadIfPresent(sequence, "playOnEnable", sequencer.playOnEnable);
        if (sequence.contains("steps") && !sequence.at("steps").is_array())
            throw std::invalid_argument("\"steps\" is not a list");
    } catch (const std::exception& error) {
        engine::Log::Error("Sequence \"" + resourcePath + "\" could not be read: " + error.what());
        return false;
    }

    // A resource without "steps" counts as read and gives an empty sequence. The checks above
    // guarantee an object here, which value() needs.
    const Json steps = sequence.value("steps", Json::array());
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // Each step has its own try block so that one failure does not stop the loop. If the
        // second of three steps is bad, the list still has three entries and only index 1 is
        // disabled.
        try {
            sequencer.sequenceSteps.push_back(ReadStep(steps[index], root));
        } catch (const std::exception& error) {
            engine::Log::Error("Sequence \"" + resourcePath + "\" step " + std::to_string(index) +
                               " skipped: " + error.what());
            // A new step takes the place of the failed one, so nothing half read from it is kept.
            auto skipped = std::make_shared<SequencerStepCtrl>();
            skipped->disableThisStep = true;
            sequencer.sequenceSteps.push_back(std::move(skipped));
        }
    }
    // Done last, when the list is complete, so that a sequencer already initialised also
    // initialises the steps just loaded.
    if (sequencer.HasInitialized()) sequencer.Init();
    return true;
}

}  // namespace lexiburst
