// Pick-ups: an item is touched when the player's origin is inside its box, and gives itself to
// the player; an item that was taken is removed.
#pragma once

#include "baseentity.h"

class CBasePlayer;

class CItem : public CBaseEntity {
 public:
  CItem();
  ~CItem() override;

  // True when the player took the item on touching it.
  virtual bool MyTouch(CBasePlayer* player) = 0;
  // The console's give: by default the same as a touch.
  virtual bool GiveTo(CBasePlayer* player) { return MyTouch(player); }

  bool Contains(const Vector& point) const;
  CItem* NextItem() const { return m_pNextItem; }
  static CItem* FirstItem() { return s_pFirstItem; }

  // The box around the origin that the player touches.
  static constexpr Vector kMins{-16.0f, -16.0f, -16.0f};
  static constexpr Vector kMaxs{16.0f, 16.0f, 16.0f};

 private:
  // Items link themselves into one list, so touches need no search of the entity list.
  static CItem* s_pFirstItem;
  CItem* m_pNextItem = nullptr;
  CItem* m_pPrevItem = nullptr;
};

// After the player's movement: every item whose box holds the player's origin is touched.
void TouchItems(CBasePlayer* player);

// item_suit: the protective suit.
class CItemSuit : public CItem {
 public:
  bool MyTouch(CBasePlayer* player) override;
  bool GiveTo(CBasePlayer* player) override;
};
