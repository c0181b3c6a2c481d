// Where a view is drawn from and how far it sees.
#pragma once

#include "mathlib/vector.h"

class CViewSetup {
 public:
  Vector origin;
  float zFar = 0.0f;
};
