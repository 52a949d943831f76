#pragma once
// What the test programs' sources include: GoogleTest, the engine's common
// headers, its scenes, tasks and text, and the harness. No game headers:
// their inline code would be compiled again in every test source, using
// them or not, which costs more than parsing them saves.
#include "pch/engine.h"
#include "pch/googletest.h"

#include "engine/core/clock.h"
#include "engine/core/main_thread_queue.h"
#include "engine/math/color32.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "engine/text/invariant_text.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
