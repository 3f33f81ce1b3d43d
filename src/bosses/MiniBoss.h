#pragma once

#include "bosses/Boss.h"

namespace q7 {

/// A boss whose death places the level's win trigger higher up.
class MiniBoss : public Boss {
protected:
    float WinTriggerHeight() const override { return 2.5f; }
};

}  // namespace q7
