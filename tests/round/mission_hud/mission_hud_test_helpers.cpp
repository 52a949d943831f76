/*
 * Builds the mission displays and generators that the HUD tests share, in code instead of from
 * scene assets. DisplayTemplate returns a prefab whose function adds the parts to each new root;
 * MakeGenerator hands it to a generator on a fresh canvas, ready for CreateMissionDisplays.
 */
#include "tests/round/mission_hud/mission_hud_test_helpers.h"

namespace lexiburst::test {

engine::Prefab DisplayTemplate(engine::Vector2 size) {
    // The size is captured by copy because this function runs later, when the prefab is
    // instantiated, after DisplayTemplate has returned.
    return {"MissionDisplay", [size](engine::SceneObject& root) {
                root.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
                auto* display = root.AddComponent<MissionUIDisplayCtrl>();
                display->parentCanvasGroup = root.AddComponent<engine::CanvasGroup>();
                display->missionDisplayParent = engine::CreateUIObject("Type", &root);
                display->wordMissionPrefab = TypeTemplate<MissionUIDisplayWordCtrl>("Word");
                display->scoreMissionPrefab = TypeTemplate<MissionUIDisplayScoreCtrl>("Score");
                display->collectableMissionPrefab = TypeTemplate<MissionUIDisplayCollectableCtrl>("Collectable");
            }};
}

MissionDisplayGeneratorCtrl* MakeGenerator(const std::string& nameAdditive, bool registerGuids, bool startHidden,
                                           engine::Vector2 size) {
    engine::SceneObject* canvas = engine::CreateUIObject(nameAdditive + "Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* container = engine::CreateUIObject("Missions", canvas);
    auto* generator = container->AddComponent<MissionDisplayGeneratorCtrl>();
    generator->nameAdditive = nameAdditive;
    generator->registerGuids = registerGuids;
    generator->startHidden = startHidden;
    generator->missionDisplayPrefab = DisplayTemplate(size);
    // The displays go under the generator's own object, one level below the canvas, so a test can
    // reach the canvas through the parent of that object.
    generator->missionDisplayContainer = container;
    return generator;
}

float Alpha(const MissionUIDisplayCtrl* display) { return display->parentCanvasGroup->alpha; }

}  // namespace lexiburst::test
