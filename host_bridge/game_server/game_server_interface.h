#pragma once

#include "engine/tasks/task.h"

namespace lexiburst {

// The game-server session as the game reaches it.
class IGameServer {
public:
    virtual ~IGameServer() = default;
    // Completes once a connection has succeeded, or joined one that did.
    virtual engine::Task<> Connect() = 0;
};

}  // namespace lexiburst
