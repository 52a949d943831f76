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

// The board seen by the gameplay camera: the camera's centre and half height
// in world units (cell (row, column) sits at (column, Rows - row)).
struct GameplaySceneView {
    static constexpr float CentreX = (GameplaySceneLevel::Columns - 1) / 2.0f;
    static constexpr float CentreY = (GameplaySceneLevel::Rows + 1) / 2.0f;
    static constexpr float OrthographicSize = 5.4f;
};

// Registers the gameplay scene: a board, its tracing input and a HUD, on a
// level of its own in GameMode Level.
void RegisterGameplayScene();

}  // namespace lexiburst::app
