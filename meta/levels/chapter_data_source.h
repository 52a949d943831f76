#pragma once

#include <memory>
#include <vector>

#include "meta/levels/chapter_set_config.h"
#include "sdk/core/data/data_source.h"

namespace lexiburst {

class IChapterDataSource : public bfn::IMutableDataSource<ChaptersData> {};

// The chapter records of one load, held in memory only: a load answers the
// last one saved, or no record, and never fails.
class ChapterDataSource final : public IChapterDataSource {
public:
    engine::NewSubscription AddUpdatedHandler(UpdatedHandler handler) override { return Updated.Add(std::move(handler)); }
    void RemoveUpdatedHandler(engine::EventToken token) override { Updated.Remove(token); }

    bfn::ActionResult<lexiburst::ChaptersData> Load() override {
        if (chaptersData.empty()) return bfn::ActionResult<lexiburst::ChaptersData>(nullptr);
        return bfn::ActionResult<lexiburst::ChaptersData>(chaptersData.back());
    }
    bfn::ActionResult<> Save(std::shared_ptr<lexiburst::ChaptersData> data) override {
        chaptersData.push_back(data);
        Updated.Raise(data);
        return bfn::ActionResult<>();
    }

    std::vector<std::shared_ptr<lexiburst::ChaptersData>> chaptersData;
    bfn::DataUpdatedEvent<lexiburst::ChaptersData> Updated;
};

}  // namespace lexiburst
