#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.h"

namespace bfn {

// The consent manager: whether the player must be asked, the form, and what
// the answer consents to.
class IGoogleCmpManager {
public:
    virtual ~IGoogleCmpManager() = default;
    // The string of the last finished form of this run; none before.
    virtual std::optional<std::string> TransparencyConsentString() const = 0;
    virtual bool HasConsent() const = 0;
    virtual int PurposesConsentsCount() const = 0;
    virtual bool ConsentRequired() = 0;
    virtual bool ValidateIntegration() = 0;
    virtual engine::Task<> ShowPopup() = 0;
};

// Forwards to the module's static state.
class GoogleCmpManager final : public IGoogleCmpManager {
public:
    std::optional<std::string> TransparencyConsentString() const override;
    bool HasConsent() const override { return PurposesConsentsCount() > 0; }
    int PurposesConsentsCount() const override;
    bool ConsentRequired() override;
    bool ValidateIntegration() override;
    engine::Task<> ShowPopup() override;
};

}  // namespace bfn
