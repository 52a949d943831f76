#pragma once

#include <functional>
#include <string>

namespace engine {

// The system clipboard's text. A desktop back-end with a window installs the
// real one; without it (headless runs, tests) the text lives in memory, so
// copying and pasting still round-trip. Main thread only.
struct Clipboard {
    static std::string GetText();
    static void SetText(const std::string& text);

    struct Backend {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
    };
    // An empty backend goes back to memory.
    static void SetBackend(Backend backend);
};

}  // namespace engine
