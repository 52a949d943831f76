#pragma once

#include <ostream>

namespace lexiburst::tools {

// Reads each packaged offline settings file under the resource root through
// its record and prints every member no field takes as "FILE: unknown member
// PATH" (a misspelt key would silently keep its default), and any file that
// cannot be read. True when there was no error.
bool CheckPackagedSettings(std::ostream& err);

}  // namespace lexiburst::tools
