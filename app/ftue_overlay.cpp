#include "app/ftue_overlay.h"

#include <string_view>

#include "engine/media/lazy_sprite_atlas.h"
#include "app/ui_building.h"
#include "engine/media/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "mechanics/ftue/ftue_ctrl.h"
#include "mechanics/ftue/ftue_hand_ctrl.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr std::string_view kFtueAtlas = "Sprites/ftue";
// Over the scene's canvases and its panels.
constexpr int kSortingOrder = 40;
constexpr engine::Color kDim{0.02f, 0.03f, 0.08f, 0.72f};
constexpr engine::Vector2 kHandSize{180.0f, 220.0f};

engine::LazySpriteAtlas& FtueAtlas() {
    static engine::LazySpriteAtlas atlas{kFtueAtlas};
    return atlas;
}

FtueHandCtrl* BuildHand(engine::SceneObject& root) {
    engine::SceneObject* hand = engine::CreateUIObject("FtueHand", &root);
    engine::SceneObject* visual = ui::Centered("FtueHandVisual", hand, kHandSize);
    const auto sprite = FtueAtlas().Get("hint_hand");
    auto* rect = visual->GetComponent<engine::RectTransform>();
    // The fingertip is the drawing's point: the hand turns about it.
    if (sprite) rect->SetPivot(sprite->pivot);
    rect->SetAnchoredPosition({});
    engine::Image* image = ui::AddImage(*visual, engine::Color::white(), sprite);
    // The hand points; the copy under it takes the tap.
    image->raycastTarget = false;
    auto* ctrl = hand->AddComponent<FtueHandCtrl>();
    ctrl->visualTransform = visual;
    return ctrl;
}

}  // namespace

void BuildFtueOverlay() {
    engine::SceneObject* overlay = engine::CreateUIObject("FtueOverlay");
    overlay->SetActive(false);
    overlay->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    engine::ReferenceResolution::Apply(*overlay->AddComponent<engine::CanvasScaler>());

    engine::SceneObject* root = ui::Fill("FtueRoot", overlay);
    root->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    // The backdrop takes the touches that miss the copy, so the scene under
    // the hint cannot be used around it.
    ui::AddImage(*ui::Fill("FtueDim", root), kDim)->raycastTarget = true;
    engine::SceneObject* copies = ui::Fill("FtueObjectParent", root);
    FtueHandCtrl* hand = BuildHand(*root);
    root->SetActive(false);

    auto* ftue = overlay->AddComponent<FtueCtrl>();
    SequencerCtrl* show = SequenceResourceLoader::Attach(*overlay, AuthoredSequences::FtueShow);
    SequencerCtrl* hide = SequenceResourceLoader::Attach(*overlay, AuthoredSequences::FtueHide);
    // The overlay stands only from a show to the end of a hide, so a hidden
    // one never takes a touch.
    const engine::Ref<engine::SceneObject> shown = root;
    const engine::Ref<SequencerCtrl> hiding = hide;
    show->onSequenceStart.Add([shown, hiding] {
        if (SequencerCtrl* running = hiding.Get()) running->Stop();
        if (engine::SceneObject* object = shown.Get()) object->SetActive(true);
    });
    hide->onSequenceComplete.Add([shown] {
        if (engine::SceneObject* object = shown.Get()) object->SetActive(false);
    });
    ftue->showSequencer = show;
    ftue->hideSequencer = hide;
    ftue->ftueObjectParent = copies;
    ftue->ftueHand = hand;
    overlay->SetActive(true);
}

}  // namespace lexiburst::app
