#pragma once

#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

// Holds the service that saves the chapter progression. The chapter
// progression installs it; until then there is none, and a change made to a
// record is simply not saved.
struct ChapterProgressionService {
    // The installed service, or nullptr.
    static ::lexiburst::ProgressionService<>* ProgressionService() { return _service.get(); }
    static void SetProgressionService(std::shared_ptr<::lexiburst::ProgressionService<>> service) {
        _service = std::move(service);
    }

private:
    static inline std::shared_ptr<::lexiburst::ProgressionService<>> _service;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _service.reset(); });
};

}  // namespace lexiburst
