#pragma once

namespace lexiburst::app {

inline constexpr const char* kGameplaySceneName = "Lexiburst-Gameplay2D";

// The level the gameplay scene sets up for itself until the level flow
// chooses one.
struct GameplaySceneLevel {
    static constexpr int Rows = 6;
    static constexpr int Columns = 5;
    static constexpr int MaxMoves = 20;
    // Its one mission: reach this score.
    static constexpr int TargetScore = 500;
};

// Where the board sits on the screen: the camera fitter's anchor rectangle,
// centred in the safe area, as fractions of it. On the portrait reference
// screen the scene's own 6×5 board then fills it both ways at an
// orthographic size of 5.4; a wider screen leaves the height binding.
struct GameplaySceneView {
    static constexpr float OrthographicSize = 5.4f;
    static constexpr float ReferenceAspect = 1080.0f / 1920.0f;
    static constexpr float AnchorHeight = GameplaySceneLevel::Rows / (2.0f * OrthographicSize);
    static constexpr float AnchorWidth = GameplaySceneLevel::Columns / (2.0f * OrthographicSize * ReferenceAspect);
    // How far the sliced frame reaches past the board's cells, in world
    // units, both sides together.
    static constexpr float FramePadding = 0.6f;
};

// Registers the gameplay scene: a board, its tracing input and a HUD, on a
// level of its own in GameMode Level.
void RegisterGameplayScene();

}  // namespace lexiburst::app
