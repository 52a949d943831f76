/*
 * Passes each log message to the registered sinks and masks chosen values in what the stream sinks
 * print. The level functions and both Exception overloads end in Write, which copies the sink list
 * under the store's mutex and calls the sinks after releasing it. Stream sinks are ordinary sinks
 * whose lambda filters, masks and prints; masking takes the same mutex again, so it relies on
 * Write having let go of it.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log_console.h"
#include "engine/core/reset_registry.h"

namespace engine {

namespace {

struct SinkEntry {
    Log::SinkToken token;
    Log::Sink sink;
};

struct SinkStore {
    std::mutex mutex;
    std::vector<std::shared_ptr<SinkEntry>> sinks;
    Log::SinkToken nextToken = 0;
    std::vector<std::string> keptOffConsole;
};

// Built on first use, so static initialisers of other files may already log or add sinks.
SinkStore& Store() {
    static SinkStore store;
    return store;
}

std::string DescribeException(std::exception_ptr error) {
    try {
        // Rethrowing is how the type behind the pointer is recovered; a null pointer must not be
        // rethrown, so it falls through to the last return.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    return "Unknown";
}

void Log::Write(LogLevel level, std::string_view message) {
    std::vector<std::shared_ptr<SinkEntry>> snapshot;
    {
        auto& store = Store();
        std::lock_guard lock(store.mutex);
        // The copied pointers keep entries alive, so a sink may log or change the sink list while
        // it runs. A sink removed after this copy still gets this message.
        snapshot = store.sinks;
    }
    const std::string text(message);
    for (const auto& entry : snapshot) entry->sink(level, text);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Exception(const std::exception& error, std::string_view context) {
    if (context.empty()) {
        Write(LogLevel::Exception, error.what());
    } else {
        Write(LogLevel::Exception, std::string(context) + ": " + error.what());
    }
}

void Log::Exception(std::exception_ptr error, std::string_view context) {
    const std::string what = DescribeException(error);
    if (context.empty()) {
        Write(LogLevel::Exception, what);
    } else {
        Write(LogLevel::Exception, std::string(context) + ": " + what);
    }
}

Log::SinkToken Log::AddSink(Sink sink) {
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    // Tokens start at 1, so a zero token matches no sink.
    auto entry = std::make_shared<SinkEntry>(SinkEntry{++store.nextToken, std::move(sink)});
    store.sinks.push_back(entry);
    return entry->token;
}

void Log::RemoveSink(SinkToken token) {
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    std::erase_if(store.sinks, [token](const auto& e) { return e->token == token; });
}

Log::SinkToken Log::AddStderrSink(LogLevel minimum) { return AddStreamSink(stderr, minimum); }

Log::SinkToken Log::AddStreamSink(std::FILE* stream, LogLevel minimum) { return AddStreamSink(stream, minimum, {}); }

Log::SinkToken Log::AddStreamSink(std::FILE* stream, LogLevel minimum, Filter shown) {
    return AddSink([stream, minimum, shown = std::move(shown)](LogLevel level, const std::string& message) {
        // Relies on the order of LogLevel: a minimum of Warning drops Info and passes Error and
        // Exception.
        if (level < minimum) return;
        // The filter sees the message before masking.
        if (shown && !shown(level, message)) return;
        const std::string text = HideKeptOffConsole(message);
        // Printing data() with %s needs a terminated string, which holds because ToString returns
        // views of whole literals.
        std::fprintf(stream, "[%s] %s\n", ToString(level).data(), text.c_str());
    });
}

namespace {
const bool kReset = ResetRegistry::Register([] {
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    // A reset forgets the masked values only; sinks stay registered.
    store.keptOffConsole.clear();
});
}  // namespace

void Log::KeepOffConsole(std::string value) {
    (void)kReset;
    // Short values would hide ordinary words.
    if (value.size() < 6) return;
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    store.keptOffConsole.push_back(std::move(value));
}

// Works on its own copy of the message, so the text shared with the other sinks stays unmasked.
std::string HideKeptOffConsole(std::string message) {
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    for (const std::string& value : store.keptOffConsole) {
        for (std::size_t at = message.find(value); at != std::string::npos; at = message.find(value, at))
            message.replace(at, value.size(), "<hidden>");
    }
    return message;
}

}  // namespace engine
