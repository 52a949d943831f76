#pragma once

// The engine's JSON layer: codecs for values, field tables for records, the
// "$type" registry for polymorphic members, and text in and out.
#include "engine/json/json_codec.h"
#include "engine/json/json_error.h"
#include "engine/json/json_fields.h"
#include "engine/json/json_text.h"
#include "engine/json/json_type_registry.h"
