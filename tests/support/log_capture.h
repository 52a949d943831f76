/*
 * Declares the log store that tests query: entries are recorded with their level, then copied out,
 * searched or counted under one mutex.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace lexiburst::test {

// Everything the engine log received during the current test.
class LogCapture {
public:
    struct Entry {
        engine::LogLevel level;
        std::string message;
    };

    void Record(engine::LogLevel level, const std::string& message);
    void Clear();

    // Both list queries return snapshots that later records or Clear do not change.
    std::vector<Entry> Entries() const;
    std::vector<std::string> Messages(engine::LogLevel level) const;
    bool Contains(engine::LogLevel level, std::string_view exact) const;
    bool ContainsSubstring(engine::LogLevel level, std::string_view part) const;
    std::size_t Count(engine::LogLevel level) const;

private:
    // Mutable because the const queries must lock it too.
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace lexiburst::test
