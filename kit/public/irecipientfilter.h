// Who receives a user message, and whether it must arrive.
#pragma once

class IRecipientFilter {
 public:
  virtual bool IsReliable() const = 0;
  virtual int GetRecipientCount() const = 0;
  // The entity index of a recipient player.
  virtual int GetRecipientIndex(int slot) const = 0;

 protected:
  ~IRecipientFilter() = default;
};
