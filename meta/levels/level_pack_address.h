#pragma once

#include <string_view>

namespace lexiburst {

// Whether a pack address may be handed to the file downloader: https, a
// packaged "resources://" file, or plain http to this machine only. Local
// paths, "file://" and other schemes would let a remote record read any
// file the app can, so they are refused.
bool IsAllowedLevelPackAddress(std::string_view url);

}  // namespace lexiburst
