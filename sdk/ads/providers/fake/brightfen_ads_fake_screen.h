#pragma once

namespace bfn {

// The fake-ad panel's template, registered among the named templates under
// "BrightfenAdsFakeScreen": a full-screen overlay above the game, the banner
// and the own-ad canvas, with a card holding the kind and placement texts
// and three buttons (close, close with no reward, click), all bound to the
// template's FakeAdScreen. Each part has a name of its own, so scripts and
// tests can press it.
struct BrightfenAdsFakeScreen {
    static constexpr const char* TemplateName = "BrightfenAdsFakeScreen";
    static constexpr int SortingOrder = 1200;
    static constexpr const char* AdTypeTextName = "FakeAdTypeText";
    static constexpr const char* PlacementTextName = "FakeAdPlacementText";
    static constexpr const char* CloseButtonName = "FakeAdCloseButton";
    static constexpr const char* CloseWithNoRewardButtonName = "FakeAdCloseWithNoRewardButton";
    static constexpr const char* ClickButtonName = "FakeAdClickButton";

    // Registers the template once; later calls keep the first one.
    static void Register();
};

}  // namespace bfn
