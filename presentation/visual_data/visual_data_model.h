#pragma once

namespace lexiburst {

// Base of the looks the visual data module serves to features; a derived
// record adds its own fields only.
struct VisualDataModel {
    virtual ~VisualDataModel() = default;
};

}  // namespace lexiburst
