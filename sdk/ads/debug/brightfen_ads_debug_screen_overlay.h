#pragma once

namespace bfn {

// The debug overlay's template, registered among the named templates under
// "BrightfenAdsDebugScreenOverlay": an overlay canvas above everything the
// game and the ads draw (the debug screen and an open choice list
// included, so the button stays reachable), holding only the floating
// button; touches anywhere else go through to what lies below.
struct BrightfenAdsDebugScreenOverlay {
    static constexpr const char* TemplateName = "BrightfenAdsDebugScreenOverlay";
    static constexpr int SortingOrder = 31000;
    // The button's object, which the game's scripts tap by name.
    static constexpr const char* ButtonName = "AdsDebugOverlayButton";
    // Reference units, square.
    static constexpr float ButtonSize = 150.0f;

    // Registers the template once; later calls keep the first one.
    static void Register();
};

}  // namespace bfn
