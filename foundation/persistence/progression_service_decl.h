#pragma once

// ProgressionService<T> as its users see it: the class, without the bodies of
// its longer members. A header that names a service (a model's wrapper, whose
// service is compiled once beside its model) includes this one, so that the
// files including it are spared the JSON library; the source file that
// compiles a service includes foundation/persistence/progression_service.h.
#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/subscription.h"
#include "engine/tasks/async_lock.h"
#include "engine/tasks/task.h"
#include "foundation/persistence/persistent_json_data_service.h"
#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

template <typename T = void>
class ProgressionService;

// What every progression service offers, whatever its model:
// ProgressionService<> is the base of every ProgressionService<T>.
template <>
class ProgressionService<void> {
public:
    virtual ~ProgressionService();  // out of line: the virtual table is made once
    // Writes now, synchronously, and drops a pending request.
    virtual void ForceSave() = 0;
    // Writes now, synchronously, when a save is pending.
    virtual void SaveIfNeeded() = 0;
    // Asks for one write after this frame's updates, however many changes
    // the frame makes; async asks for the asynchronous form.
    virtual void MarkSaveDirty(bool async = false) = 0;
    virtual void InstantSaveOnApplicationQuit() = 0;
};

namespace progression_detail {
std::string DescribeFailure(std::exception_ptr error);
void ReportUnusableFile(PersistentJsonDataService& dataService, const std::string& failure);
}  // namespace progression_detail

// Holds one saved model of type T for the whole run: loads it from its file
// when created (a fresh, initialised model when there is no usable file, saved
// at once), and writes it back on request. All of it runs on the main thread;
// only the serialisation of an asynchronous save's deep copy runs on a worker.
//
// Save requests are coalesced: any number of MarkSaveDirty calls give one
// write at the frame's late update (EngineEventManager::OnAfterUpdate). A
// request made while a save runs is remembered and written once that save
// has ended. Writes land in snapshot order, so the newest state is the one
// left on disk. A file that cannot be used (unparsable, not a regular file,
// over PersistentJsonDataService::MaxFileBytes) is kept aside under a name of
// its own ("<file>.corrupt", ".corrupt.1", ...), with an error in the log,
// before the fresh model replaces it. No save operation throws to its caller.
template <typename T>
class ProgressionService : public ProgressionService<void> {
    static_assert(std::is_base_of_v<ProgressionDataModel, T>, "a saved model derives from ProgressionDataModel");
    static_assert(std::is_default_constructible_v<T>, "a saved model needs a parameterless constructor");

public:
    ProgressionService(std::string directoryName, std::string fileName)
        : dataService(std::move(directoryName), std::move(fileName)) {
        CheckAndLoadFirstTime();
    }

    ~ProgressionService() override {
        *_alive = false;
        UnregisterAfterUpdate();
    }

    ProgressionService(const ProgressionService&) = delete;
    ProgressionService& operator=(const ProgressionService&) = delete;

    bool HasLoaded() const { return _progressionData != nullptr; }
    const std::shared_ptr<T>& ProgressionData() const { return _progressionData; }
    // Any thread: a worker that must not start while the file is written
    // waits on it.
    bool Saving() const { return _syncSaving.load() || _asyncSavesRunning.load() > 0; }
    bool SavePending() const { return saveDirty; }

    void ForceSave() override {
        UnregisterAfterUpdate();
        Save();
    }

    void SaveIfNeeded() override {
        if (saveDirty) Save();
    }

    void MarkSaveDirty(bool async = false) override {
        if (saveDirty) return;
        saveDirty = true;
        saveDirtyAsync = async;
        // While a save runs the handler waits for it, so the request lands after it.
        RegisterAfterUpdate();
    }

    void InstantSaveOnApplicationQuit() override {
        saveDirty = true;
        Save();
    }

    // Runs after the frame's late updates while a save is pending.
    virtual void OnAfterUpdate(float /*deltaTime*/);

    virtual void Save();

    // Serialises a snapshot (on a worker thread when the model deep-copies
    // itself) and writes it without blocking the frame. Never faults.
    virtual engine::Task<> SaveAsync();

    virtual void CheckAndLoadFirstTime() {
        Load();
        if (!_progressionData) CreateNewSessionData();
    }

    virtual void Load();

    // A fresh model, initialised and saved at once.
    virtual void CreateNewSessionData();

    // Replaces the model by a fresh one and writes it.
    virtual void ClearProgression() { CreateNewSessionData(); }

protected:
    PersistentJsonDataService dataService;
    std::shared_ptr<T> _progressionData;
    bool saveDirty = false;
    bool saveDirtyAsync = false;
    engine::AsyncLock fileSemaphore;

private:
    bool NonEmptyFileExists() const;
    void RegisterAfterUpdate();

    void UnregisterAfterUpdate() { _afterUpdate.Reset(); }

    std::atomic<bool> _syncSaving{false};
    std::atomic<int> _asyncSavesRunning{0};
    engine::Subscription _afterUpdate;
    // Read by a running asynchronous save after each wait: the service may be gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lexiburst
