#pragma once

#include <memory>
#include <string>

#include "sdk/engagement/pavilion/core/transition_settings.h"

namespace bfn::pavilion {

// One authored step of a sequence, aimed at a state by its id.
class TransitionData {
public:
    virtual ~TransitionData();
    virtual const std::string& Id() const = 0;
    // A copy that shares no step data (shared setting assets stay shared).
    virtual std::unique_ptr<TransitionData> Clone() const = 0;
};

// Steps with a shared setting asset take its settings; without one, their
// own.
template <typename SettingsT, typename AssetT>
class TransitionDataWithSettings : public TransitionData {
public:
    TransitionDataWithSettings() = default;
    TransitionDataWithSettings(std::string id, SettingsT settings)
        : id(std::move(id)), settings(std::move(settings)) {}

    const std::string& Id() const override { return id; }
    const SettingsT& Settings() const { return settingsAsset ? settingsAsset->settings : settings; }

    std::string id;
    std::shared_ptr<AssetT> settingsAsset;
    SettingsT settings;
};

class TransitionDataCrossFade
    : public TransitionDataWithSettings<TransitionSettingsCrossFade, TransitionSettingsAssetCrossFade> {
public:
    using TransitionDataWithSettings::TransitionDataWithSettings;
    std::unique_ptr<TransitionData> Clone() const override;
};

class TransitionDataOneShot
    : public TransitionDataWithSettings<TransitionSettingsOneShot, TransitionSettingsAssetOneShot> {
public:
    using TransitionDataWithSettings::TransitionDataWithSettings;
    std::unique_ptr<TransitionData> Clone() const override;
};

class TransitionDataWait : public TransitionDataWithSettings<TransitionSettingsWait, TransitionSettingsAssetWait> {
public:
    using TransitionDataWithSettings::TransitionDataWithSettings;
    std::unique_ptr<TransitionData> Clone() const override;
};

// Raises the settings' event when its group reaches it.
class TransitionDataEvent : public TransitionData {
public:
    TransitionDataEvent() = default;
    TransitionDataEvent(std::string id, TransitionSettingsEvent settings)
        : id(std::move(id)), settings(std::move(settings)) {}

    const std::string& Id() const override { return id; }
    std::unique_ptr<TransitionData> Clone() const override;

    engine::Event<>& Event() { return settings.event; }

    std::string id;
    TransitionSettingsEvent settings;
};

}  // namespace bfn::pavilion
