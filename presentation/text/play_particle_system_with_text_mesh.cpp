/*
 * Gives each listed particle system the text's glyph mesh and a burst count, then starts playback
 * through the host system or, without one, the first listed system. The mesh is rebuilt from the
 * text on each Play and kept, so it is still there if the text has since gone.
 */
#include "presentation/text/play_particle_system_with_text_mesh.h"

#include "engine/media/particle_shape.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/drawing/vfx_extensions.h"

namespace lexiburst {

std::shared_ptr<engine::ParticleShapeMesh> PlayParticleSystemWithTextMesh::MeshOf(engine::Text& text) {
    const engine::TextInfo& info = text.textInfo();
    if (info.meshInfo.empty()) return nullptr;
    auto mesh = std::make_shared<engine::ParticleShapeMesh>();
    // Only the first mesh of the text is used. Eight vertices make two quads and the indices 0 1
    // 2, 0 2 3, 4 5 6, 4 6 7; a remainder of fewer than four vertices gets no triangles.
    mesh->vertices = info.meshInfo[0].vertices;
    // Quads are bottom-left, top-left, top-right, bottom-right.
    for (int quad = 0; quad + 3 < static_cast<int>(mesh->vertices.size()); quad += 4)
        mesh->triangles.insert(mesh->triangles.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    return mesh;
}

void PlayParticleSystemWithTextMesh::Play() {
    // Also guards the front() call further down.
    if (shapesForMeshEmission.empty()) return;
    engine::Text* text = sourceForMeshData.Get();
    if (text) _mesh = MeshOf(*text);
    if (_mesh) {
        const int letters = text ? text->textInfo().characterCount() : 0;
        for (const ParticleBurstData& entry : shapesForMeshEmission) {
            engine::ParticleSystem* system = entry.systemShape.Get();
            VfxExtensions::SetShapeMesh(system, _mesh);
            // A burstCount of 3 with 5 letters gives 15 when counted per letter, otherwise 3. With
            // the text gone, letters is 0 and so is a per-letter burst.
            VfxExtensions::SetBurstCount(system, entry.burstCount * (entry.burstCountIsPerLetter ? letters : 1));
        }
    }
    if (engine::ParticleSystem* host = uiParticle.Get()) {
        if (text) host->transform().SetPosition(text->transform().position());
        host->Play();
    } else if (engine::ParticleSystem* first = shapesForMeshEmission.front().systemShape.Get()) {
        first->Play();
    }
}

}  // namespace lexiburst
