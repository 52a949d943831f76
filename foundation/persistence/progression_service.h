#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/tasks/async_lock.h"
#include "engine/tasks/run_on_worker.h"
#include "engine/tasks/task.h"
#include "engine/text/invariant_text.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/persistence/dotted_version.h"
#include "foundation/persistence/persistent_json_data_service.h"
#include "foundation/persistence/progression_data_model.h"
#include "foundation/persistence/progression_json.h"

namespace lexiburst {

template <typename T = void>
class ProgressionService;

// What every progression service offers, whatever its model:
// ProgressionService<> is the base of every ProgressionService<T>.
template <>
class ProgressionService<void> {
public:
    virtual ~ProgressionService() = default;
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
    static_assert(engine::JsonRecord<T>, "a saved model declares its own field table");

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
    bool Saving() const { return _syncSaving || _asyncSavesRunning > 0; }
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
    bool NonEmptyFileExists() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(dataService.FilePath(), ec);
        return !ec && size > 0;
    }

    void RegisterAfterUpdate() {
        if (_afterUpdate) return;
        _afterUpdate = EngineEventManager::OnAfterUpdate.Add([this](float dt) { OnAfterUpdate(dt); });
    }

    void UnregisterAfterUpdate() { _afterUpdate.Reset(); }

    bool _syncSaving = false;
    int _asyncSavesRunning = 0;
    engine::Subscription _afterUpdate;
    // Read by a running asynchronous save after each wait: the service may be gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The longer bodies stand outside the class: a service compiled once (an
// extern template beside its model) is then not compiled again in every file
// that uses it.

template <typename T>
void ProgressionService<T>::OnAfterUpdate(float /*deltaTime*/) {
    if (Saving()) return;
    UnregisterAfterUpdate();
    if (saveDirtyAsync) {
        SaveAsync().Forget();
    } else {
        Save();
    }
}

template <typename T>
void ProgressionService<T>::Save() {
    saveDirty = false;
    saveDirtyAsync = false;
    _syncSaving = true;
    if (_progressionData) {
        try {
            _progressionData->version = engine::Application::version;
            const auto data = _progressionData->GetSaveData();
            const std::string text = data ? SerializeProgressionData<T>(*data) : std::string();
            if (!text.empty()) dataService.SaveData(text);
        } catch (...) {
            engine::Log::Error(progression_detail::DescribeFailure(std::current_exception()));
        }
    }
    _syncSaving = false;
}

template <typename T>
engine::Task<> ProgressionService<T>::SaveAsync() {
    const auto alive = _alive;
    ++_asyncSavesRunning;
    saveDirty = false;
    saveDirtyAsync = false;
    const double started = engine::Time::realtimeSinceStartup();
    engine::Log::Info("Saving async");
    auto releaser = co_await fileSemaphore.LockAsync();
    if (!*alive) co_return;
    try {
        if (_progressionData) {
            _progressionData->version = engine::Application::version;
            std::shared_ptr<const ProgressionDataModel> snapshot = _progressionData->GetAsyncSaveData();
            auto ticket = dataService.TakeWriteTicket();
            std::string text;
            if (!snapshot) {
                // nothing to write
            } else if (snapshot.get() == _progressionData.get()) {
                // The live model is not a snapshot: a worker reading it
                // while the game changes it would race, so it is
                // serialised here and only the write leaves the frame.
                text = SerializeProgressionData<T>(*snapshot);
            } else {
                // Named before the await: g++ 12 mangles the captures
                // of a lambda temporary inside a co_await expression.
                auto serialize = [snapshot = std::move(snapshot)] { return SerializeProgressionData<T>(*snapshot); };
                text = co_await engine::RunOnWorker(std::move(serialize));
                if (!*alive) co_return;
            }
            if (!text.empty()) {
                co_await dataService.SaveDataAsync(std::move(text), std::move(ticket));
                if (!*alive) co_return;
            }
        }
    } catch (...) {
        engine::Log::Error(progression_detail::DescribeFailure(std::current_exception()));
    }
    releaser.Release();
    --_asyncSavesRunning;
    engine::Log::Info("Async save complete: " +
                      engine::FormatInvariant(engine::Time::realtimeSinceStartup() - started));
}

template <typename T>
void ProgressionService<T>::Load() {
    if (_progressionData) return;
    try {
        const std::string text = dataService.LoadDataOrThrow();
        if (text.empty()) {
            // A file that is there but gave nothing could not be read; it
            // must not be overwritten unseen.
            if (NonEmptyFileExists()) throw std::runtime_error("the file could not be read");
            return;
        }
        auto model = std::make_shared<T>();
        if (!engine::FromJsonText(text, *model)) return;
        _progressionData = model;
        if (DottedVersionsDiffer(model->version, engine::Application::version)) model->VersionUpgrade();
        model->Validate();
        model->OnLoad();
    } catch (...) {
        progression_detail::ReportUnusableFile(dataService,
                                               progression_detail::DescribeFailure(std::current_exception()));
        ClearProgression();
    }
}

template <typename T>
void ProgressionService<T>::CreateNewSessionData() {
    _progressionData = std::make_shared<T>();
    _progressionData->Initialise();
    Save();
}

}  // namespace lexiburst
