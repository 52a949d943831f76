#pragma once

namespace engine {

// The logical processors the system runs this process on; 0 when it does
// not say.
int ReadProcessorCount();

}  // namespace engine
