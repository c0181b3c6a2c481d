// Weapon scripts: what a weapon class's script in the game directory names (models, slot,
// clip, ammo, sounds). Both sides read them under the entity's class name.
#pragma once

enum WeaponSound_t {
  EMPTY = 0,
  SINGLE,
  SINGLE_NPC,
  DOUBLE,
  RELOAD,
  MELEE_MISS,
  MELEE_HIT,
  SPECIAL1,
  NUM_SHOOT_SOUND_TYPES
};

#define MAX_WEAPON_STRING 80
#define MAX_WEAPON_AMMO_NAME 32
#define WEAPON_NOCLIP -1

struct FileWeaponInfo_t {
  char szClassName[MAX_WEAPON_STRING] = {};
  char szPrintName[MAX_WEAPON_STRING] = {};
  char szViewModel[MAX_WEAPON_STRING] = {};
  char szWorldModel[MAX_WEAPON_STRING] = {};  // "playermodel"
  int iSlot = 0;                              // "bucket"
  int iPosition = 0;                          // "bucket_position"
  int iMaxClip1 = WEAPON_NOCLIP;
  int iMaxClip2 = WEAPON_NOCLIP;
  int iDefaultClip1 = 0;
  int iDefaultClip2 = 0;
  char szAmmo1[MAX_WEAPON_AMMO_NAME] = {};  // empty: no primary ammo
  char szAmmo2[MAX_WEAPON_AMMO_NAME] = {};
  char aShootSounds[NUM_SHOOT_SOUND_TYPES][MAX_WEAPON_STRING] = {};
};

// Reads "scripts/<className>.txt" from the game directory. False when the file is missing or
// damaged (the reason goes to the developer console); `out` is then left as it was.
bool ReadWeaponDataFromFile(const char* className, FileWeaponInfo_t* out);
