// A suit device: a bit of the player's active devices and the suit power it drains per second.
#pragma once

#include "shareddefs.h"  // the device bits

class SuitDeviceRecord {
 public:
  constexpr SuitDeviceRecord(int deviceBit, float drainRate) : m_bitsDeviceID(deviceBit), m_flDrainRate(drainRate) {}

  int GetDeviceID() const { return m_bitsDeviceID; }
  // The drain per second: halved on the easy skill level in the episodic game, except the
  // sprint's.
  float DrainRate() const;

 private:
  int m_bitsDeviceID;
  float m_flDrainRate;
};

// Defined in game/server/hl2_player_suit.cpp: the records of the three devices.
extern const SuitDeviceRecord g_SprintSuitDevice;
extern const SuitDeviceRecord g_FlashlightSuitDevice;
extern const SuitDeviceRecord g_BreatherSuitDevice;
