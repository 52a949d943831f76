/*
 * Maps the chapter list to JSON in two levels: the collection holds chapters, and each chapter
 * holds its name and its levels.
 */
#include "meta/chapters/chapter_collection_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<ChapterDataModel>& ChapterDataModel::JsonFields() {
    using M = ChapterDataModel;
    // Built once, on the first call, and shared by later ones through the returned reference.
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("chapterName", &M::chapterName),
                                                        engine::JsonField("levelCollection", &M::levelCollection));
    return table;
}

const engine::JsonFieldTable<ChapterCollectionDataModel>& ChapterCollectionDataModel::JsonFields() {
    using M = ChapterCollectionDataModel;
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("chapters", &M::chapters));
    return table;
}

}  // namespace lexiburst
