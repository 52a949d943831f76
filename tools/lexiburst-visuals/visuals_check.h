#pragma once

#include <filesystem>
#include <ostream>

namespace lexiburst::tools {

// Checks the authored visual data under <resources>/VisualData: the packaged
// index, and every JSON file there, read as a database or, when it carries
// a "$type" of its own, as one record. Prints each database's id with its
// record count by kind to `out` and every error to `err`; true when there
// was no error.
bool CheckVisualData(const std::filesystem::path& resources, std::ostream& out, std::ostream& err);

}  // namespace lexiburst::tools
