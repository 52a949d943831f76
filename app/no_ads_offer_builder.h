#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The no-ads offer panel, on a scene's panel canvas.
void BuildNoAdsOfferPanel(engine::SceneObject& canvas);
// The popup features show when they need the network: retry or exit.
void BuildInternetConnectionIssuePopup(engine::SceneObject& canvas);
// The main menu's button to the offer, on the path tab.
void BuildNoAdsOfferButton(engine::SceneObject& pathTab);

}  // namespace lexiburst::app
