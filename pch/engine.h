#pragma once
// The engine headers that most sources above and inside the engine include:
// the object model, events and maths. Only long-settled headers belong
// here, since a change to any of them rebuilds every source of each target
// that precompiles this.
#include "pch/standard_library.h"

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/core/subscription.h"
#include "engine/json/json_fwd.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/object_table.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
