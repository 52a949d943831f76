#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The player's profile in the main menu: the avatar button of the top bar,
// the profile and edit panels with the name prompt, and the introduction in
// the menu's flow.

// Gives a first start its generated profile; made before anything shows it.
void BuildPlayerProfileInitialiser();
// The avatar button "ProfileButton" in the top bar; it opens the player's
// profile panel.
engine::SceneObject* BuildProfileButton(engine::SceneObject& bar);
// The name prompt, the profile panel and the edit panel, on the panel canvas
// (before its UIManager is made, which registers them).
void BuildProfilePanels(engine::SceneObject& panels);
// The introduction as a step of the menu's flow on `flow`, pointing at the
// button.
void AddProfileIntroduction(engine::SceneObject& flow, engine::SceneObject& profileButton);

}  // namespace lexiburst::app
