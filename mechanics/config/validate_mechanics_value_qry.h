#pragma once

#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// The value a level may give one instance of a kind: clamped to 0 up to the
// kind's maximum. A kind without settings takes 0, with an error, so a
// misspelt kind in a level file never becomes a mechanic.
struct ValidateMechanicsValueQry {
    static int Execute(MechanicType type, int value);
};

}  // namespace lexiburst
