// A handle to an entity: its entity-list slot and the serial number of the entity that held it,
// so a handle to a destroyed entity resolves to none even after the slot is reused.
#pragma once

class IHandleEntity;

class CBaseHandle {
 public:
  static constexpr int INVALID_INDEX = -1;

  CBaseHandle() = default;
  CBaseHandle(int index, int serial) : m_Index(index), m_Serial(serial) {}

  int GetEntryIndex() const { return m_Index; }
  int GetSerialNumber() const { return m_Serial; }
  bool IsValid() const { return m_Index != INVALID_INDEX; }
  void Term() {
    m_Index = INVALID_INDEX;
    m_Serial = 0;
  }
  bool operator==(const CBaseHandle& other) const = default;

  // The entity that the handle refers to, or null; defined by each side's entity list.
  IHandleEntity* Get() const;

 private:
  int m_Index = INVALID_INDEX;
  int m_Serial = 0;
};

class IHandleEntity {
 public:
  virtual ~IHandleEntity() = default;
  virtual const CBaseHandle& GetRefEHandle() const = 0;
};

template <class T>
class CHandle : public CBaseHandle {
 public:
  CHandle() = default;
  CHandle(T* entity) { Set(entity); }  // NOLINT: handles convert from pointers implicitly

  T* Get() const { return static_cast<T*>(CBaseHandle::Get()); }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  void Set(T* entity) {
    if (entity) {
      static_cast<CBaseHandle&>(*this) = entity->GetRefEHandle();
    } else {
      Term();
    }
  }
  CHandle& operator=(T* entity) {
    Set(entity);
    return *this;
  }
};
