/*
 * Works out a component's kind bits at run time, with one dynamic_cast per listed type, where
 * KindsOf does the same at compile time from a known type. The casts need the complete types,
 * hence the many includes.
 */
#include "engine/scene/component_kind.h"

#include "engine/camera/camera.h"
#include "engine/media/line_renderer.h"
#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
template <typename Kind>
ComponentKinds BitIf(const Component& component, ComponentKinds bit) {
    // A failed pointer cast gives null, which adds no bit.
    return dynamic_cast<const Kind*>(&component) ? bit : 0;
}
}  // namespace

// The bits are joined with OR: a component that casts to both Behaviour (1) and Selectable (16384)
// gets 16385. Keep this list equal to the one in KindsOf; a kind added to only one of them would
// make IsKind answer differently for the same type, depending on how the component was made.
ComponentKinds KindsByCast(const Component& c) {
    using namespace kinds;
    return BitIf<Behaviour>(c, kBehaviour) | BitIf<RectTransform>(c, kRectTransform) | BitIf<Graphic>(c, kGraphic) |
           BitIf<Text>(c, kText) | BitIf<Image>(c, kImage) | BitIf<MeshGraphic>(c, kMeshGraphic) |
           BitIf<Canvas>(c, kCanvas) | BitIf<CanvasScaler>(c, kCanvasScaler) | BitIf<CanvasGroup>(c, kCanvasGroup) |
           BitIf<LayoutGroup>(c, kLayoutGroup) | BitIf<LayoutElement>(c, kLayoutElement) |
           BitIf<ILayoutElement>(c, kLayoutSource) | BitIf<RectMask2D>(c, kRectMask2D) |
           BitIf<BaseMeshEffect>(c, kBaseMeshEffect) | BitIf<Selectable>(c, kSelectable) |
           BitIf<Renderer>(c, kRenderer) | BitIf<SpriteRenderer>(c, kSpriteRenderer) |
           BitIf<ParticleSystem>(c, kParticleSystem) | BitIf<ParticleSystemRenderer>(c, kParticleSystemRenderer) |
           BitIf<StripRenderer>(c, kStripRenderer) | BitIf<Camera>(c, kCamera) | BitIf<Collider2D>(c, kCollider2D);
}

}  // namespace engine
