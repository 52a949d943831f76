#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "sdk/liveops/files/file_models.h"

namespace bfn::liveops {

class LiveOpsPopupComponent;

// A downloaded creative file: it loads the popup's template and unloads the
// bundle again.
class ILiveOpsFile {
public:
    virtual ~ILiveOpsFile() = default;
    virtual bool Loaded() const = 0;
    // The template root's popup component, or null when it has none.
    virtual engine::Task<LiveOpsPopupComponent*> LoadAsync(std::string popupName) = 0;
    virtual void Unload() = 0;
};

// A loaded file that can load further templates of its bundle without a
// second download.
class ILiveOpsFileTemplates {
public:
    virtual ~ILiveOpsFileTemplates() = default;
    virtual engine::Task<LiveOpsPopupComponent*> LoadTemplateAsync(std::string popupName) = 0;
};

class ILiveOpsFileDownloader {
public:
    virtual ~ILiveOpsFileDownloader() = default;
    // The file, or null when it could not be had.
    virtual engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(std::shared_ptr<DownloadFileModel> downloadFileModel) = 0;
};

class ILiveOpsFileCache {
public:
    virtual ~ILiveOpsFileCache() = default;
    virtual void RemoveCache(const ILiveOpsFile& liveOpsFile) = 0;
};

class ILiveOpsFilesInUse {
public:
    virtual ~ILiveOpsFilesInUse() = default;
    virtual bool IsFileUsed(const ILiveOpsFile& liveOpsFile) const = 0;
};

// The in-use trackers the creative containers add themselves to; the facade
// registers the list and a composite over it.
using LiveOpsFilesInUseList = std::vector<std::shared_ptr<ILiveOpsFilesInUse>>;

class CompositeLiveOpsFilesInUse final : public ILiveOpsFilesInUse {
public:
    explicit CompositeLiveOpsFilesInUse(std::shared_ptr<LiveOpsFilesInUseList> members) : _members(std::move(members)) {}

    // Members are asked in list order; the first yes ends the search.
    bool IsFileUsed(const ILiveOpsFile& liveOpsFile) const override {
        for (const auto& member : *_members)
            if (member && member->IsFileUsed(liveOpsFile)) return true;
        return false;
    }

private:
    std::shared_ptr<LiveOpsFilesInUseList> _members;
};

}  // namespace bfn::liveops
