#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bfn {

// One loaded or shown ad, as a provider reports it.
struct AdInfo {
    // The ad unit id as the ad manager knows it.
    std::string AdUnitId;
    // The network's auction or impression id; none or empty when it gave none.
    std::optional<std::string> AuctionId;
    std::string NetworkName;
    std::string CreativeId;
    // What this one impression earned, in US dollars (CPM is 1000 times it).
    double Revenue = 0.0;

    const std::string& AdUnit() const { return AdUnitId; }

    // The stand-in of a unit that has nothing loaded.
    static AdInfo Empty(const std::string& adUnitId) {
        AdInfo info;
        info.AdUnitId = adUnitId;
        info.NetworkName = "null";
        info.CreativeId = "null";
        return info;
    }

    friend bool operator==(const AdInfo&, const AdInfo&) = default;
};

// A load or a show that failed.
struct ErrorInfo {
    std::string AdUnit;
    std::optional<std::string> AuctionId;
    std::string Message;

    friend bool operator==(const ErrorInfo&, const ErrorInfo&) = default;
};

struct AdWillBeShownEventArgs {
    std::string Placement;
};

struct AdWasShownEventArgs {
    std::string Placement;
    // Every ad of the show, in order (two for a back-to-back pair).
    std::vector<AdInfo> Ads;
};

// Written "top" and "bottom"; 0 is neither.
enum class BannerPosition { Top = 1, Bottom = 2 };

enum class BannerType { Banner = 1, BigBanner = 2 };

// "Top" or "Bottom"; the number for any other value.
std::string BannerPositionName(BannerPosition position);

// A unit's bidding token, as a header-bidding network hands it out.
struct BiddingTokenInfo {
    std::string AdUnit;
    std::string Token;
};

}  // namespace bfn
