#pragma once

#include <string>

namespace engine {

// The message as the log's console sinks show it: every value given to
// Log::KeepOffConsole replaced by "<hidden>". For sinks of one's own that
// show lines to whoever holds the device. Any thread.
std::string HideKeptOffConsole(std::string message);

}  // namespace engine
