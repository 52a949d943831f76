/*
 * Checks trace, attribute and metric names, tracks open traces in a set and reports problems
 * through the log. StartTrace adds a name to the set, StopTrace removes it, and the attribute and
 * metric setters just test that the trace is there. Until SetEnabled(true) the trace calls return
 * at once without logging. A refused name gives two error lines: the validator logs the reason,
 * then the caller logs the name.
 */
#include "sdk/analytics/telemetry/editor_reporter.h"

#include <utility>

namespace bfn {

namespace {

// Compares plain characters, so the locale plays no part and a negative char from UTF-8 text is
// simply not blank.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Characters, not bytes: a UTF-8 continuation byte adds none.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, which gives
    // 1.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

EditorReporter::EditorReporter(std::shared_ptr<ILogger<>> logger) : logger(std::move(logger)) {
    // The parameter has the member's name and is already moved from here, hence this->.
    if (const auto* info = this->logger ? this->logger->Info() : nullptr) info->Log("Editor Reporter initialized");
}

const std::regex& EditorReporter::AlphaNumeric() {
    // Compiled on first use and kept, since building a std::regex is costly.
    static const std::regex pattern("^[a-zA-Z0-9_]+$");
    return pattern;
}

void EditorReporter::SetEnabled(bool enable) {
    if (const auto* info = logger ? logger->Info() : nullptr)
        info->Log(std::string("Editor Reporter SetEnabled(") + (enable ? "True" : "False") + ")");
    // The set of active traces is left alone, so traces open before a disable still count as
    // active after the next enable.
    _enabled = enable;
}

void EditorReporter::StartTrace(const std::string& traceName) {
    if (!_enabled) return;
    if (!IsValidName(traceName)) {
        LogError("Invalid trace name: " + traceName);
        return;
    }
    // The insert's result tells a new name from a duplicate; a duplicate leaves the set unchanged.
    if (!activeTraces.insert(traceName).second) LogWarning("Trace with name '" + traceName + "' is already active.");
}

void EditorReporter::StopTrace(const std::string& traceName) {
    if (!_enabled) return;
    if (activeTraces.erase(traceName) == 0) LogWarning("No active trace with name '" + traceName + "' to stop.");
}

void EditorReporter::SetAttribute(const std::string& traceName, const std::string& attributeName,
                                  const std::string& attributeValue) {
    if (!_enabled) return;
    if (!IsValidAttributeName(attributeName)) {
        LogError("Invalid attribute name '" + attributeName + "'.");
        return;
    }
    if (!IsValidName(attributeValue)) {
        LogError("Invalid attribute value '" + attributeValue + "'.");
        return;
    }
    // The value is checked above but not stored; a missing trace is a warning, not an error.
    if (!activeTraces.contains(traceName))
        LogWarning("Cannot set attribute. No active trace with name '" + traceName + "'.");
}

void EditorReporter::SetMetric(const std::string& traceName, const std::string& metricName,
                               std::int64_t /*metricValue*/) {
    if (!_enabled) return;
    if (!IsValidName(metricName)) {
        LogError("Invalid metric name '" + metricName + "'.");
        return;
    }
    if (!activeTraces.contains(traceName))
        LogWarning("Cannot set metric. No active trace with name '" + traceName + "'.");
}

void EditorReporter::ReportEvent(Metric /*metric*/, const std::string& /*metricValue*/) {}
void EditorReporter::ReportEvent(Metric /*metric*/, float /*metricValue*/) {}

bool EditorReporter::HasValidEnds(std::string_view name) const {
    // The empty test comes first because front() and back() are undefined on an empty view.
    if (!name.empty() && (IsBlank(name.front()) || IsBlank(name.back()))) {
        LogError("Name cannot start or end with spaces");
        return false;
    }
    if (name.starts_with('_')) {
        LogError("Name cannot start with underscore");
        return false;
    }
    return true;
}

bool EditorReporter::IsValidName(std::string_view name) const {
    if (!HasValidEnds(name)) return false;
    if (CharacterCount(name) > MaxNameLength) {
        LogError("Name length cannot exceed 100 characters");
        return false;
    }
    return true;
}

bool EditorReporter::IsValidAttributeName(std::string_view name) const {
    if (!HasValidEnds(name)) return false;
    if (CharacterCount(name) > MaxAttributeNameLength) {
        LogError("Name length cannot exceed 32 characters");
        return false;
    }
    // The pattern needs at least one character, so an empty name, which passes both checks above,
    // is refused here.
    if (!std::regex_match(name.begin(), name.end(), AlphaNumeric())) {
        LogError("Name Must be alphanumeric or contain only '_'");
        return false;
    }
    return true;
}

void EditorReporter::LogError(const std::string& message) const {
    if (const auto* error = logger ? logger->Error() : nullptr) error->Log(message);
}

void EditorReporter::LogWarning(const std::string& message) const {
    if (const auto* warning = logger ? logger->Warning() : nullptr) warning->Log(message);
}

}  // namespace bfn
