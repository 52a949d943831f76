#pragma once

namespace lexiburst::app {

inline constexpr const char* kGameplaySceneName = "Lexiburst-Gameplay2D";

// Where the board sits on the screen: the camera fitter's anchor rectangle,
// centred in the safe area, as fractions of it. On the portrait reference
// screen a board of 6 rows by 5 columns fills it both ways at an
// orthographic size of 5.4; every other board (5×5 to 8×8) is scaled to fit
// it along whichever side binds, and a wider screen leaves the height
// binding.
struct GameplaySceneView {
    static constexpr int ReferenceRows = 6;
    static constexpr int ReferenceColumns = 5;
    static constexpr float OrthographicSize = 5.4f;
    static constexpr float ReferenceAspect = 1080.0f / 1920.0f;
    static constexpr float AnchorHeight = ReferenceRows / (2.0f * OrthographicSize);
    static constexpr float AnchorWidth = ReferenceColumns / (2.0f * OrthographicSize * ReferenceAspect);
    // How far the sliced frame reaches past the board's cells, in world
    // units, both sides together.
    static constexpr float FramePadding = 0.6f;
};

// Registers the gameplay scene: the tutorial's boards or the active level's
// round, with the board, its tracing input, the HUD and the level-end panels.
void RegisterGameplayScene();

}  // namespace lexiburst::app
