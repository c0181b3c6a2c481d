/*
 * Defines a prediction map without fields, linked to C_BaseEntity's map.
 */
#include "c_baseanimating.h"

constinit datamap_t C_BaseAnimating::m_PredMap = {nullptr, 0, "C_BaseAnimating", &C_BaseEntity::m_PredMap, false,
                                                  false,   0};
