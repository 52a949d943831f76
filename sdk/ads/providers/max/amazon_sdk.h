#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"

namespace bfn {

// The mediation an Amazon bid is meant for.
enum class ApsAdNetwork { MAX = 1 };

// Names the mediation in every request; made once and shared by them.
struct ApsAdNetworkInfo {
    ApsAdNetwork Network = ApsAdNetwork::MAX;
};

// An Amazon bid. GetResponse is the object the mediation SDK is handed.
class ApsAdResponse {
public:
    virtual ~ApsAdResponse() = default;
    virtual std::any GetResponse() const = 0;
};

// A refused bid. GetAdError is the object the mediation SDK is handed.
class ApsAdError {
public:
    virtual ~ApsAdError() = default;
    virtual std::any GetAdError() const = 0;
};

// One bid request. Set the callbacks, then LoadAd; at most one of them runs,
// on the main thread, whenever Amazon answers.
class ApsAdRequest {
public:
    virtual ~ApsAdRequest() = default;
    std::function<void(const ApsAdResponse&)> onSuccess;
    std::function<void(const ApsAdError&)> onFailedWithError;
    virtual void LoadAd() = 0;
};

// The calls the Amazon pre-bid makes of Amazon Publisher Services. Any call
// may throw when the SDK refuses.
class IAmazonSdk {
public:
    virtual ~IAmazonSdk() = default;
    virtual void Initialize(const std::string& key) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    virtual void EnableTesting(bool enabled) = 0;
    virtual std::shared_ptr<ApsAdRequest> CreateInterstitialAdRequest(
        const std::string& slotId, std::shared_ptr<const ApsAdNetworkInfo> adNetworkInfo) = 0;
    virtual std::shared_ptr<ApsAdRequest> CreateBannerAdRequest(
        int width, int height, const std::string& slotId, std::shared_ptr<const ApsAdNetworkInfo> adNetworkInfo) = 0;
};

// The Amazon SDK in use: the desktop back-end unless a test installs
// another. Main thread only.
struct AmazonSdk {
    // Never null.
    static std::shared_ptr<IAmazonSdk> Instance();
    // Null puts a fresh desktop back-end in.
    static void SetInstance(std::shared_ptr<IAmazonSdk> sdk);

private:
    static inline std::shared_ptr<IAmazonSdk> _instance;
    static inline bool _registered = engine::ResetRegistry::Register([] { _instance.reset(); });
};

}  // namespace bfn
