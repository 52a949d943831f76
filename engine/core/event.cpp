/*
 * Compiles the event bodies once for the argument lists declared extern in event.h.
 */
#include "engine/core/event.h"

namespace engine {

template class Event<>;
template class Event<bool>;
template class Event<int>;
template class Event<int, int>;
template class Event<float>;
template class Event<const std::string&>;

}  // namespace engine
