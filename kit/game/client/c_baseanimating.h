// C_BaseAnimating: a client entity with a model.
#pragma once

#include "c_baseentity.h"

class C_BaseAnimating : public C_BaseEntity {
 public:
  datamap_t* PredictionMap() override { return &m_PredMap; }

  static datamap_t m_PredMap;
};
