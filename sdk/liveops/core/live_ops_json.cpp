/*
 * Holds the untemplated half of the client's JSON file handling, and the converter for raw
 * payloads. The header's DeserializeFromFile and SerializeToFile call the helpers here and catch
 * the standard exceptions they throw, so a failure ends as log output and, for a read, the default
 * value. ToStringConverter throws instead, leaving its caller to deal with a payload that is not
 * an object.
 */
#include "sdk/liveops/core/live_ops_json.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

namespace fs = std::filesystem;

std::optional<std::string> JSON::ReadExistingFile(const fs::path& filePath, ILoggerFactory& loggerFactory) {
    std::error_code ec;
    // With an error code this call does not throw: a path that cannot be queried counts as not
    // found.
    if (!fs::exists(filePath, ec)) {
        if (const ILogHandler* info = LiveOpsLoggerFactoryExtensions::GetHttpLogger(loggerFactory)->Info())
            info->Log("File \"" + filePath.string() + "\" not found. Returning default value.");
        return std::nullopt;
    }
    std::optional<std::string> text = engine::Storage::ReadFile(filePath);
    // A file that exists but gives no text is an error, not a missing file; the throw takes it to
    // ReportUnreadableFile.
    if (!text) throw std::runtime_error("Cannot read " + filePath.string());
    return text;
}

void JSON::WriteFile(const fs::path& filePath, const std::string& text, engine::FileAccess access) {
    engine::Storage::WriteFileAtomic(filePath, text, access);
}

void JSON::ReportUnreadableFile(const fs::path& filePath, ILoggerFactory& loggerFactory, const std::exception& error) {
    if (const ILogHandler* handler = LiveOpsLoggerFactoryExtensions::GetHttpLogger(loggerFactory)->Error())
        handler->Log("Failed to deserialize json file \"" + filePath.string() + "\". Returning default value.");
    // The message above names the file but not the cause, which goes to the engine log even when
    // there is no Error handler.
    engine::Log::Exception(error);
}

void JSON::ReportFailedWrite(ILoggerFactory& loggerFactory, const std::exception& error) {
    if (const ILogHandler* handler = LiveOpsLoggerFactoryExtensions::GetHttpLogger(loggerFactory)->Error())
        handler->Log("Exception during serialization to file.");
    engine::Log::Exception(error);
}

engine::Json ToStringConverter::Write(const std::optional<std::string>& value, engine::JsonWriteContext&) {
    if (!value) return nullptr;
    // Parsed so that the payload is nested as JSON: the text {"a":1} is written as an object, not
    // as a quoted string.
    engine::Json object = engine::ParseJson(*value);
    // Valid JSON of another kind, such as [1,2], parses but is refused here.
    if (!object.is_object()) throw engine::JsonError("a raw payload must hold a JSON object, not " + std::string(object.type_name()));
    return object;
}

void ToStringConverter::Read(const engine::Json& json, std::optional<std::string>& value) {
    // Checked before the assignment, so a refused read leaves the value as it was.
    if (!json.is_object()) throw engine::JsonError("expected a JSON object for a raw payload, found " + std::string(json.type_name()));
    value = engine::DumpJson(json);
}

}  // namespace bfn::liveops
