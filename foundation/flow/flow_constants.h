/*
 * Holds the step ids as plain C strings; compare them by content, since == between two const char
 * pointers compares addresses.
 */
#pragma once

namespace lexiburst {

// The ids of the popup-flow steps.
struct FlowConstants {
    static constexpr const char* UserProfileSurfaceId = "UserProfileSurface";
    static constexpr const char* LeaderboardSurfaceId = "LeaderboardSurface";
    // The text differs from the constant's name: it has no underscore and no FlowId ending.
    static constexpr const char* LevelComplete_RoadmapFlowId = "LevelCompleteRoadmap";
    static constexpr const char* LevelComplete_RateUsFlowId = "LevelCompleteRateUs";
    static constexpr const char* LevelComplete_RewardPopupId = "LevelCompleteRewardPopup";
};

}  // namespace lexiburst
