// CBaseAnimating: an entity with a model.
#pragma once

#include "baseentity.h"

class CBaseAnimating : public CBaseEntity {
 public:
  // Gives the entity the model (precached on the way) and, when the model cache holds the
  // model, its bounds as the collision box; an empty name clears the model.
  void SetModel(const char* modelName);
  const char* GetModelName() const { return m_ModelName; }
  int GetModelIndex() const { return m_nModelIndex; }

 private:
  const char* m_ModelName = "";
  int m_nModelIndex = -1;
};
