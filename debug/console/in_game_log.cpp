#include "debug/console/in_game_log.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/log_console.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

namespace {

struct Buffer {
    std::mutex mutex;
    std::deque<InGameLog::Line> lines;
    std::uint64_t recorded = 0;
    engine::Log::SinkToken sink = 0;
};

Buffer& TheBuffer() {
    static Buffer buffer;
    return buffer;
}

const bool kResetRegistered = engine::ResetRegistry::Register([] {
    Buffer& buffer = TheBuffer();
    // The log never holds its lock while it calls a sink, so taking it under
    // the buffer's lock cannot deadlock with a line being recorded.
    std::lock_guard lock(buffer.mutex);
    if (buffer.sink) engine::Log::RemoveSink(buffer.sink);
    buffer.sink = 0;
    buffer.lines.clear();
    buffer.recorded = 0;
});

}  // namespace

void InGameLog::Install() {
    (void)kResetRegistered;
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    if (buffer.sink) return;
    buffer.sink = engine::Log::AddSink([](engine::LogLevel level, const std::string& text) { Record(level, text); });
}

bool InGameLog::Installed() {
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    return buffer.sink != 0;
}

void InGameLog::Record(engine::LogLevel level, const std::string& text) {
    // The console is on screen: it hides what the app keeps off its consoles.
    Line line{level, engine::HideKeptOffConsole(text)};
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    buffer.lines.push_back(std::move(line));
    if (buffer.lines.size() > Capacity) buffer.lines.pop_front();
    ++buffer.recorded;
}

std::uint64_t InGameLog::RecordedCount() {
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    return buffer.recorded;
}

std::vector<InGameLog::Line> InGameLog::Lines() {
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    return {buffer.lines.begin(), buffer.lines.end()};
}

}  // namespace lexiburst
