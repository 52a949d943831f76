#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/asset_bundle.h"

namespace lexiburst {

// Receives the loaded assets of one bundle on behalf of its users. A
// concrete kind is default constructible and says in Dispose what it lets go.
class VisualDataRuntimeAssets {
public:
    virtual ~VisualDataRuntimeAssets() = default;

    const std::string& BundleID() const { return _bundleID; }
    bool Initialised() const { return initialised; }

    void Initialise() {
        initialised = true;
        OnInitialise();
    }

    virtual void OnInitialise() {}
    // Nothing for no array; otherwise takes the id, initialises, and hands
    // over each asset that is there, in order.
    virtual void AssignAssets(const std::string& bundleID, const std::vector<std::shared_ptr<engine::Asset>>* assets) {
        if (!assets) return;
        _bundleID = bundleID;
        Initialise();
        for (const auto& asset : *assets)
            if (asset) AssignAsset(asset);
    }
    virtual void AssignAsset(const std::shared_ptr<engine::Asset>& asset) = 0;
    virtual void Dispose() = 0;

protected:
    std::string _bundleID;
    bool initialised = false;
};

}  // namespace lexiburst
