#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/main_menu/main_menu_path_node.h"

namespace lexiburst {

// A chapter's header on the path: its name and whether it is reached.
class MainMenuPathChapterNodeCtrl : public MainMenuPathNode {
public:
    engine::Ref<engine::Text> chapterNameText;
    engine::Ref<engine::SceneObject> unlockedParent;
    engine::Ref<engine::SceneObject> lockedParent;
    int chapterIdx = 0;

    void Configure(const std::shared_ptr<ChapterDataModel>& chapterData, int chapterIndex);
};

}  // namespace lexiburst
