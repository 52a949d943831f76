/*
 * Holds the parts of the progression services that do not depend on the model type: turning a
 * caught exception into text, and keeping aside and reporting a file that failed to load.
 */
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

ProgressionService<void>::~ProgressionService() = default;

}  // namespace lexiburst

namespace lexiburst::progression_detail {

std::string DescribeFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Load calls this before ClearProgression, because the fresh model's save would otherwise
// overwrite the only copy of the unusable file. When keeping it fails, that is logged too and Load
// still goes on.
void ReportUnusableFile(PersistentJsonDataService& dataService, const std::string& failure) {
    const std::string file = dataService.FilePath().string();
    try {
        const auto aside = dataService.KeepAsCorrupt();
        engine::Log::Error("[ProgressionService][Load] -> " + file + " could not be loaded (" + failure +
                           "); it was kept as " + aside.filename().string() + " and a fresh model replaces it");
    } catch (const std::exception& e) {
        engine::Log::Error("[ProgressionService][Load] -> " + file + " could not be loaded (" + failure +
                           ") nor kept aside (" + e.what() + "); a fresh model replaces it");
    }
}

}  // namespace lexiburst::progression_detail
