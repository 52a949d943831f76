#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// The chapter collection record belongs to the chapters module; this state
// only keeps the loaded one.
struct ChapterCollectionDataModel;

struct ChapterEvents {
    // Raised after a new collection has been stored.
    static inline engine::Event<> ChapterCollectionSet;

private:
    static inline const bool _reset = engine::ResetRegistry::Register([] { ChapterCollectionSet.Clear(); });
};

struct ChapterState {
    static inline std::shared_ptr<ChapterCollectionDataModel> ChapterCollection;

    static void SetChapterCollection(std::shared_ptr<ChapterCollectionDataModel> newCollection) {
        ChapterCollection = std::move(newCollection);
        if (ChapterEvents::ChapterCollectionSet.HasHandlers()) ChapterEvents::ChapterCollectionSet.Raise();
    }

private:
    static inline const bool _reset = engine::ResetRegistry::Register([] { ChapterCollection.reset(); });
};

}  // namespace lexiburst
