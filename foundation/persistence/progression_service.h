#pragma once

// ProgressionService<T> whole: the class (progression_service_decl.h) and the
// bodies of its longer members, for the source files that compile a service.
#include <filesystem>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/tasks/run_on_worker.h"
#include "engine/text/invariant_text.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/persistence/dotted_version.h"
#include "foundation/persistence/progression_json.h"
#include "foundation/persistence/progression_service_decl.h"

namespace lexiburst {

// The longer bodies stand outside the class: a service compiled once (an
// extern template beside its model) is then not compiled again in every file
// that uses it.

template <typename T>
bool ProgressionService<T>::NonEmptyFileExists() const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(dataService.FilePath(), ec);
    return !ec && size > 0;
}

template <typename T>
void ProgressionService<T>::RegisterAfterUpdate() {
    if (_afterUpdate) return;
    _afterUpdate = EngineEventManager::OnAfterUpdate.Add([this](float dt) { OnAfterUpdate(dt); });
}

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
    static_assert(engine::JsonRecord<T>, "a saved model declares its own field table");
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
