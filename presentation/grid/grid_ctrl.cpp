/*
 * Fills a three-axis block with copies of one prefab, each named and placed by its indices. The
 * overload with an argument stores its data before generating, so a later plain Generate repeats
 * that layout. Start runs the plain one when asked to.
 */
#include "presentation/grid/grid_ctrl.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/object_copy.h"

namespace lexiburst {

void GridCtrl::Start() {
    if (generateOnStart) Generate();
}

void GridCtrl::Generate(const GridData& gridDataOverride) {
    gridData = gridDataOverride;
    Generate();
}

void GridCtrl::Generate() {
    engine::Log::Info("Generate Grid: " + std::to_string(gridData.x) + "," + std::to_string(gridData.y) + "," +
                      std::to_string(gridData.z));
    // A depth of 0 stands for a flat grid: without one layer the innermost loop would never run.
    // The 1 is written back to gridData. An x or y of 0 still gives no cells.
    if (gridData.z == 0) gridData.z = 1;
    const engine::SceneObject* prefab = cellPrefab.Get();
    if (!prefab) return;
    for (int i = 0; i < gridData.x; ++i) {
        for (int j = 0; j < gridData.y; ++j) {
            for (int k = 0; k < gridData.z; ++k) {
                engine::SceneObject* cell = engine::Instantiate(*prefab, gridContainer.Get());
                if (!cell) continue;
                cell->SetName("Cell (" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) + ")");
                // A cell counts as 1 unit: with xSpacing 0.1, i = 3 lands at 3 * 1.1 = 3.3, and
                // cell (0, 0, 0) at local zero.
                cell->transform().localPosition = {static_cast<float>(i) * (1.0f + gridData.xSpacing),
                                                   static_cast<float>(j) * (1.0f + gridData.ySpacing),
                                                   static_cast<float>(k) * (1.0f + gridData.zSpacing)};
                Cells.emplace_back(cell);
            }
        }
    }
}

}  // namespace lexiburst
