#pragma once

#include <memory>

#include "board/tiles/tile_colour_config_data_model.h"
#include "board/tiles/tile_component.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/renderer.h"

namespace lexiburst {

// The tile's colours: the body, the background and letter style from the
// tile's visual profile (a mission's, else the default), and the
// clear-preview tint.
class TileColourVisualCtrl : public TileComponent {
public:
    engine::Ref<engine::SceneObject> selectionPreviewOverlay;  // may be absent
    engine::Ref<engine::SpriteRenderer> tileBackground;        // may be absent
    engine::Ref<engine::Renderer> tileMesh;                    // may be absent
    float fadeTime = 0.2f;
    // The running background fade, or none.
    engine::TweenPtr backgroundTween;

    virtual void InitMeshColor(engine::Color colour);
    virtual void SetPreviewTintActive(bool isActive);
    // Applies the profile of the first matched mission that has tile
    // visuals, else the default profile. Nothing without a profile.
    virtual void RefreshDisplay(bool useFade);
    // Nothing for no profile.
    virtual void AssignFromVisualProfile(const std::shared_ptr<TileVisualConfigDataModel>& visualConfig,
                                         bool useFade);

    // The colour last given to InitMeshColor.
    engine::Color MeshColor() const { return _meshColor; }
    bool PreviewTintActive() const { return _previewTintActive; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillBackgroundTween();
    std::shared_ptr<TileVisualConfigDataModel> CurrentProfile() const;

    engine::Color _meshColor = engine::Color::white();
    bool _previewTintActive = false;
};

}  // namespace lexiburst
