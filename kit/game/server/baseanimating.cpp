#include "baseanimating.h"

#include "precache.h"

void CBaseAnimating::SetModel(const char* modelName) {
  m_ModelName = AllocPooledString(modelName);
  m_nModelIndex = PrecacheModel(m_ModelName);
}
