#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

// Triangles of UI vertices: every three indices name one triangle.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// A UI graphic that builds a triangle mesh of its own (strips, ribbons,
// fans), each vertex with its own colour and texture coordinates, in the
// graphic's local space. It draws no quads of its rectangle. A back-end
// builds the mesh again whenever meshVersion() has moved on.
class MeshGraphic : public Graphic {
public:
    void BuildTriangles(UIMesh& mesh) const {
        mesh.Clear();
        PopulateTriangles(mesh);
    }
    // Asks for the mesh to be built again.
    void SetVerticesDirty() { ++_meshVersion; }
    std::uint64_t meshVersion() const { return _meshVersion; }

protected:
    virtual void PopulateTriangles(UIMesh& mesh) const = 0;
    void PopulateMesh(std::vector<UIVertex>&) const override {}

private:
    std::uint64_t _meshVersion = 0;
};

}  // namespace engine
