#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"

namespace engine {

class AudioMixer;

// One bus of a mixer. Its volume is the mixer parameter it names, in
// decibels; what plays into it is also turned down by every group above it.
class AudioMixerGroup {
public:
    std::string name;
    std::shared_ptr<AudioMixerGroup> parent;  // none for the top group
    std::string volumeParameter;              // empty: the group is never turned down

    // The linear gain of this group and those above it, 0 for silence.
    float Gain() const;

private:
    friend class AudioMixer;
    std::weak_ptr<const AudioMixer> _mixer;
};

// A tree of groups and their exposed float parameters, in decibels, where
// -80 and below is silence. Made with Create, so its groups can reach it.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float SilenceDecibels = -80.0f;
    static constexpr float LoudestDecibels = 20.0f;

    std::string name;

    static std::shared_ptr<AudioMixer> Create(std::string name);

    // The layout {"name": ..., "groups": [{"name", "parent", "volumeParameter",
    // "volume"}, ...]}, a parent listed before its children. None, with the
    // reason, for a layout that cannot be built.
    static std::shared_ptr<AudioMixer> FromJson(const Json& layout, std::string& error);

    // Adds a group under `parent` (none for a top group) whose volume is the
    // exposed parameter `volumeParameter`, starting at `volumeDecibels`.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName, std::shared_ptr<AudioMixerGroup> parent,
                                              std::string volumeParameter, float volumeDecibels = 0.0f);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // False, and nothing changes, for a parameter the mixer does not expose.
    // A change reaches the sounds already playing.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    static float DecibelsToGain(float decibels);

private:
    AudioMixer() = default;

    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, float, std::less<>> _parameters;
};

}  // namespace engine
