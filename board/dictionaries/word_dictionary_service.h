#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst {

// A component that scenes carry next to the dictionaries; it has no fields
// and does nothing.
class WordDictionaryService : public engine::Behaviour {};

}  // namespace lexiburst
