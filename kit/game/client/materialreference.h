// A material that an object looks up once by name and holds until its shutdown.
#pragma once

#include "materialsystem/imaterialsystem.h"

class CMaterialReference {
 public:
  void Init(const char* name, const char* textureGroup, bool complain = true) {
    m_pMaterial = materials->FindMaterial(name, textureGroup, complain);
  }
  void Shutdown() { m_pMaterial = nullptr; }

  bool IsValid() const { return m_pMaterial != nullptr; }
  IMaterial* Get() const { return m_pMaterial; }

 private:
  IMaterial* m_pMaterial = nullptr;
};
