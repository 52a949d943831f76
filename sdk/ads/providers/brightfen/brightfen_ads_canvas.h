#pragma once

namespace bfn {

// The own-ad canvas template, registered among the named templates under
// "BrightfenAdsCanvas": a full-screen overlay above the game and the banner
// with the video image, a click area over it, the close button (hidden until
// the close rule shows it) and the engine's video player, all bound to the
// template's VideoCanvas.
struct BrightfenAdsCanvas {
    static constexpr const char* TemplateName = "BrightfenAdsCanvas";
    // Above every canvas of the game and of the banner.
    static constexpr int SortingOrder = 1100;
    // The close button's side and its distance from the top-right corner, in
    // reference units.
    static constexpr float CloseButtonSize = 128.0f;
    static constexpr float CloseButtonMargin = 48.0f;
    // A name no other object of the game carries, so a script can tap it.
    static constexpr const char* CloseButtonName = "BrightfenAdsCloseButton";

    // Registers the template once; later calls keep the first one.
    static void Register();
};

}  // namespace bfn
