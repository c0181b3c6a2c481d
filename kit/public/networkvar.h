// Networked fields. A store goes through the owner's change notification and is made only when
// the new value's bit pattern differs from the stored one, so an unchanged value marks nothing
// for sending. Owners count notifications, which tests and benchmarks read.
#pragma once

#include <cstring>
#include <type_traits>

class CNetworkStateOwner {
 public:
  // The owner of a nested owner (an entity owns its local data) hears every change too.
  explicit CNetworkStateOwner(CNetworkStateOwner* outer = nullptr) : m_pOuter(outer) {}

  void NetworkStateChanged() {
    ++m_nNetworkChanges;
    m_bNetworkDirty = true;
    if (m_pOuter) m_pOuter->NetworkStateChanged();
  }
  long NetworkChangeCount() const { return m_nNetworkChanges; }
  bool IsNetworkDirty() const { return m_bNetworkDirty; }
  void ClearNetworkDirty() { m_bNetworkDirty = false; }

 private:
  CNetworkStateOwner* m_pOuter;
  long m_nNetworkChanges = 0;
  bool m_bNetworkDirty = true;
};

template <class T>
class CNetworkVar {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  explicit CNetworkVar(CNetworkStateOwner* owner, const T& value = T{}) : m_Value(value), m_pOwner(owner) {}
  CNetworkVar(const CNetworkVar&) = delete;
  CNetworkVar& operator=(const CNetworkVar&) = delete;

  const T& Get() const { return m_Value; }
  operator const T&() const { return m_Value; }
  const T* operator->() const { return &m_Value; }

  // Returns whether a store was made.
  bool Set(const T& value) {
    if (std::memcmp(&m_Value, &value, sizeof(T)) == 0) return false;
    m_pOwner->NetworkStateChanged();
    m_Value = value;
    return true;
  }
  CNetworkVar& operator=(const T& value) {
    Set(value);
    return *this;
  }

  // For receiving from the network and restoring: no notification.
  T& GetForModify() { return m_Value; }

 private:
  // The value comes first, so a network table's offset of the field is the offset of its value.
  T m_Value;
  CNetworkStateOwner* m_pOwner;
};
