#pragma once

#include <string>
#include <vector>

// Registers the desktop stand-ins for the phone's platform plug-ins: the
// command line (from these process arguments), the logging level (no-op) and
// the memory figures (from the kernel). Call once at start, before the
// service library is built.
void RegisterDesktopPlugins(const std::vector<std::string>& args);

// Installs how the desktop opens links (the desktop's own opener).
void RegisterDesktopRequests();
