#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn::liveops {

// The live-ops client's JSON: as the typed HTTP send writes requests
// (compact, nulls written, no type names), for the bodies and the files of
// the client alike.
struct JSON {
    static engine::JsonWriterProfile Settings() { return engine::JsonWriterProfile{true, false, -1}; }

    // Throws engine::JsonError for text that is not a T. JSON null gives T's
    // empty value.
    template <typename T>
    static T Deserialize(std::string_view json) {
        const engine::JsonTypeNamesIgnored noTypeNames;
        const engine::Json parsed = engine::ParseJson(json);
        T value{};
        if (!parsed.is_null()) engine::FromJson(parsed, value);
        return value;
    }

    template <typename T>
    static std::string Serialize(const T& value) {
        return engine::ToJsonText(value, Settings());
    }

    // The file read as a T, or `defaultValue` when it is missing or cannot
    // be read (both logged); never throws.
    template <typename T>
    static T DeserializeFromFile(const std::filesystem::path& filePath, ILoggerFactory& loggerFactory, T defaultValue) {
        std::optional<std::string> text;
        try {
            text = ReadExistingFile(filePath, loggerFactory);
            if (!text) return defaultValue;
            return Deserialize<T>(*text);
        } catch (const std::exception& error) {
            ReportUnreadableFile(filePath, loggerFactory, error);
            return defaultValue;
        }
    }

    // Replaces the file whole (an interrupted write leaves the old one), its
    // folder made when missing; a failure is logged, never thrown. Files
    // that hold signed tokens are written for their owner alone.
    template <typename T>
    static void SerializeToFile(const std::filesystem::path& filePath, const T& obj, ILoggerFactory& loggerFactory,
                                engine::FileAccess access = engine::FileAccess::Shared) {
        try {
            WriteFile(filePath, Serialize(obj), access);
        } catch (const std::exception& error) {
            ReportFailedWrite(loggerFactory, error);
        }
    }

private:
    // None (logged at Info) when there is no such file; throws when it
    // cannot be read.
    static std::optional<std::string> ReadExistingFile(const std::filesystem::path& filePath, ILoggerFactory& loggerFactory);
    static void WriteFile(const std::filesystem::path& filePath, const std::string& text, engine::FileAccess access);
    static void ReportUnreadableFile(const std::filesystem::path& filePath, ILoggerFactory& loggerFactory,
                                     const std::exception& error);
    static void ReportFailedWrite(ILoggerFactory& loggerFactory, const std::exception& error);
};

// For a text member that holds a raw JSON object (a payload the client
// passes on without knowing its shape): read from the object as its compact
// text, written back as the object itself. A value that is not an object
// fails the read of the record holding it.
struct ToStringConverter {
    static engine::Json Write(const std::optional<std::string>& value, engine::JsonWriteContext& ctx);
    static void Read(const engine::Json& json, std::optional<std::string>& value);
};

}  // namespace bfn::liveops
