#pragma once

#include <cstdint>

#include "engine/json/json_fwd.h"

namespace bfn {

// Written as its integer.
enum class GdprConsentStatus : std::int32_t { NotDetermined = 0, Accepted = 1, Denied = 2 };

// The saved GDPR consent of the user; a new record has not asked yet.
class DataRegulationsInfoData {
public:
    bfn::GdprConsentStatus GdprConsentStatus() const { return _gdprConsentStatus; }
    void SetGdprConsentStatus(bfn::GdprConsentStatus status) { _gdprConsentStatus = status; }

    static const engine::JsonFieldTable<DataRegulationsInfoData>& JsonFields();

private:
    bfn::GdprConsentStatus _gdprConsentStatus = bfn::GdprConsentStatus::NotDetermined;
};

}  // namespace bfn
