#pragma once

namespace bfn::pavilion {

// Marks for authoring tools; nothing at run time reads them.

// The field holds a state id of the visual object.
struct StateIdAttribute {
    explicit StateIdAttribute(bool showLabel = true) : showLabel(showLabel) {}
    bool showLabel;
};

// The field stores seconds that tools show as milliseconds.
struct MillisecondsAttribute {};

}  // namespace bfn::pavilion
