#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
class Text;
struct ParticleShapeMesh;
}  // namespace engine

namespace lexiburst {

// One particle system that emits from a text's letters.
struct ParticleBurstData {
    engine::Ref<engine::ParticleSystem> systemShape;
    int burstCount = 0;
    // The count is per letter of the text.
    bool burstCountIsPerLetter = false;
};

// Bursts particles out of the shape of a text: its glyph quads become the
// emission shape of each system.
class PlayParticleSystemWithTextMesh : public engine::Behaviour {
public:
    engine::Ref<engine::Text> sourceForMeshData;
    // Holds the systems where they draw over the UI; optional.
    engine::Ref<engine::ParticleSystem> uiParticle;
    std::vector<ParticleBurstData> shapesForMeshEmission;

    void Play();

    // The text's glyph quads, two triangles each, in the text's space.
    static std::shared_ptr<engine::ParticleShapeMesh> MeshOf(engine::Text& text);

private:
    std::shared_ptr<engine::ParticleShapeMesh> _mesh;
};

}  // namespace lexiburst
