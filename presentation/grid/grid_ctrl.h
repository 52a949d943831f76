#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// How many cells a grid has along each axis and the gap between them, in
// cell sizes.
struct GridData {
    int x = 0;
    int y = 0;
    int z = 0;
    float xSpacing = 0.0f;
    float ySpacing = 0.0f;
    float zSpacing = 0.0f;
};

// Lays copies of a cell object out in a grid. Cells of earlier runs stay.
class GridCtrl : public engine::Behaviour {
public:
    bool generateOnStart = false;
    engine::Ref<engine::SceneObject> cellPrefab;
    engine::Ref<engine::SceneObject> gridContainer;
    GridData gridData;
    std::vector<engine::Ref<engine::SceneObject>> Cells;

    void Generate();
    void Generate(const GridData& gridDataOverride);

protected:
    void Start() override;
};

}  // namespace lexiburst
