#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/json/json_fwd.h"

namespace bfn::flow {

// Which skin this build shows: the packaged JSON resource "ReskinnerConfig"
// ({"activeSkinId": "..."}), chosen when the app is built.
class ReskinnerConfig {
public:
    const std::string& ActiveSkinId() const { return activeSkinId; }
    void SetActiveSkinId(std::string skinId) { activeSkinId = std::move(skinId); }

    static const engine::JsonFieldTable<ReskinnerConfig>& JsonFields();

private:
    std::string activeSkinId;
};

class IReskinnerConfigProvider {
public:
    virtual ~IReskinnerConfigProvider() = default;
    // None when there is no configuration.
    virtual std::shared_ptr<bfn::flow::ReskinnerConfig> ReskinnerConfig() const = 0;
};

// Reads the resource afresh on every call. A configuration that cannot be
// read is logged as an error and counts as none, so the app runs unskinned.
class ReskinnerConfigProvider final : public IReskinnerConfigProvider {
public:
    static constexpr const char* ResourceName = "ReskinnerConfig";
    std::shared_ptr<bfn::flow::ReskinnerConfig> ReskinnerConfig() const override;
};

}  // namespace bfn::flow
