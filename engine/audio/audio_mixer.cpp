/*
 * Turns a tree of groups with volumes in decibels into linear gains. The mixer holds the parameter
 * values, and groups only name a parameter and reach the mixer through a weak pointer. A layout is
 * checked group by group as it is built, and the first fault drops the whole mixer. Changing a
 * parameter makes the audio output send fresh gains to its sources.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/json/json.h"

namespace engine {

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // Locked once for the whole walk. If the mixer is gone, no volume can be looked up and the
    // gain stays 1.
    const auto mixer = _mixer.lock();
    for (const AudioMixerGroup* group = this; group; group = group->parent.get()) {
        float decibels = 0.0f;
        if (mixer && !group->volumeParameter.empty() && mixer->GetFloat(group->volumeParameter, decibels))
            gain *= AudioMixer::DecibelsToGain(decibels);
    }
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The constructor is private, so std::make_shared cannot be used. The shared pointer must
    // exist before AddGroup runs, which takes a weak pointer from it.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name = std::move(name);
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const Json& layout, std::string& error) {
    error.clear();
    if (!layout.is_object()) {
        error = "the mixer layout is not an object";
        return nullptr;
    }
    auto mixer = Create(layout.value("name", std::string("Mixer")));
    const auto groups = layout.find("groups");
    if (groups == layout.end() || !groups->is_array()) {
        error = "the mixer layout has no \"groups\" array";
        return nullptr;
    }
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const Json& group = (*groups)[i];
        const std::string where = "mixer group " + std::to_string(i) + ": ";
        const auto name = group.is_object() ? group.find("name") : group.end();
        if (!group.is_object() || name == group.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            error = where + "no \"name\"";
            return nullptr;
        }
        const std::string groupName = name->get<std::string>();
        // FindGroup answers the first match, so a second group of the same name could never be
        // found.
        if (mixer->FindGroup(groupName)) {
            error = where + "a second group named \"" + groupName + "\"";
            return nullptr;
        }
        std::shared_ptr<AudioMixerGroup> parent;
        if (const auto p = group.find("parent"); p != group.end()) {
            // The condition also sets parent. Since the group itself is not added yet, it cannot
            // name itself or a later group, which rules out cycles and lets the walk in Gain end.
            if (!p->is_string() || !(parent = mixer->FindGroup(p->get<std::string>()))) {
                error = where + "its parent is not a group listed before it";
                return nullptr;
            }
        }
        std::string parameter;
        if (const auto v = group.find("volumeParameter"); v != group.end()) {
            if (!v->is_string()) {
                error = where + "\"volumeParameter\" is not a string";
                return nullptr;
            }
            parameter = v->get<std::string>();
        }
        float volume = 0.0f;
        if (const auto v = group.find("volume"); v != group.end()) {
            if (!v->is_number()) {
                error = where + "\"volume\" is not a number";
                return nullptr;
            }
            volume = v->get<float>();
        }
        mixer->AddGroup(groupName, parent, parameter, volume);
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName, std::shared_ptr<AudioMixerGroup> parent,
                                                      std::string volumeParameter, float volumeDecibels) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->name = std::move(groupName);
    group->parent = std::move(parent);
    group->volumeParameter = std::move(volumeParameter);
    group->_mixer = weak_from_this();
    // Groups naming the same parameter share one value, and the group added last sets its start. A
    // group without a parameter has its volume ignored.
    if (!group->volumeParameter.empty()) _parameters[group->volumeParameter] = volumeDecibels;
    _groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& group : _groups) {
        if (group->name == groupName) return group;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end()) return false;
    // NaN would pass through the clamp below unchanged, so it is refused here along with the
    // infinities.
    if (!std::isfinite(decibels)) return false;
    // A request for -100 is stored as -80, and GetFloat then answers -80.
    found->second = std::clamp(decibels, SilenceDecibels, LoudestDecibels);
    AudioOutput::RefreshGains();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end()) return false;
    decibels = found->second;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN also ends in silence. Otherwise 0 dB gives 1,
    // -20 dB gives 0.1, and 20 dB or more gives 10.
    if (!(decibels > SilenceDecibels)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, LoudestDecibels) / 20.0f);
}

}  // namespace engine
