#include "engine/tasks/task_scheduler.h"

namespace engine {

void TaskScheduler::PollFrame() {}

}  // namespace engine
