#pragma once

namespace bfn {

// The ads debug screen's template, registered among the named templates
// under "BrightfenAdsDebugScreen": a full-screen overlay over the game (and
// under the own ads' canvas, so an ad shown from it plays on top) holding
// the DebugScreen and every widget it refers to, bound to its handlers.
struct BrightfenAdsDebugScreen {
    static constexpr const char* TemplateName = "BrightfenAdsDebugScreen";
    // Above the game, its sheets and the banner; below the own ads' canvas.
    static constexpr int SortingOrder = 1000;
    static constexpr int AdUnitButtonsPerKind = 3;
    // Objects the game's scripts tap by name.
    static constexpr const char* CloseButtonName = "AdsDebugCloseButton";
    static constexpr const char* BannerButtonName = "AdsDebugBannerButton";
    static constexpr const char* IdfaButtonName = "AdsDebugIdfaButton";

    // Registers the template once; later calls keep the first one.
    static void Register();
};

}  // namespace bfn
