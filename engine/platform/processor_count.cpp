/*
 * Casts the standard library's hardware thread count to an int.
 */
#include "engine/platform/processor_count.h"

#include <thread>

namespace engine {

int ReadProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

}  // namespace engine
