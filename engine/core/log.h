#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

// The engine log: four channels and any number of sinks. Sinks may be added
// and called from any thread; a message reaches every sink in the order the
// sinks were added.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    using SinkToken = std::uint64_t;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs "<context>: <what>" (or just what) on the exception channel.
    static void Exception(const std::exception& error, std::string_view context = {});
    static void Exception(std::exception_ptr error, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message);

    static SinkToken AddSink(Sink sink);
    static void RemoveSink(SinkToken token);

    // Writes the messages of `minimum` and above to stderr ("[Level] text"):
    // the app's console.
    static SinkToken AddStderrSink(LogLevel minimum = LogLevel::Info);
    // The same, to any stream.
    static SinkToken AddStreamSink(std::FILE* stream, LogLevel minimum);
    // The same, for the messages `shown` lets through.
    using Filter = std::function<bool(LogLevel, const std::string&)>;
    static SinkToken AddStreamSink(std::FILE* stream, LogLevel minimum, Filter shown);
    // A value (a device or install identifier) the console sinks show as
    // "<hidden>" wherever it appears; other sinks see it unchanged.
    static void KeepOffConsole(std::string value);
};

}  // namespace engine
