// Key-value text, the format of the game's scripts:
//
//   WeaponData
//   {
//     "printname"  "Flashlight"    // a key and its value
//     SoundData { "single_shot" "Weapon.Single" }
//   }
//
// Keys and values are quoted or bare words; "//" starts a comment. Keys compare without regard to
// case. Reading is strict and bounded: damaged text is refused whole with a reason.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class KeyValues {
 public:
  explicit KeyValues(const char* name = "");
  KeyValues(const KeyValues&) = delete;
  KeyValues& operator=(const KeyValues&) = delete;
  ~KeyValues();

  // Reads one root section ("name { ... }") from text. False when the text is damaged: then
  // `*error` (if given) says where, and this object is left as it was.
  bool LoadFromBuffer(const char* text, size_t length, std::string* error = nullptr);
  // The same, from a file; false when it cannot be read.
  bool LoadFromFile(const char* path, std::string* error = nullptr);

  const char* GetName() const { return m_Name.c_str(); }
  bool IsSection() const { return m_bSection; }
  // The value of a key (empty for a section).
  const char* GetValue() const { return m_Value.c_str(); }
  // A direct child by name, or null.
  const KeyValues* FindKey(const char* name) const;
  // A child's value; the default when there is no such key or it is a section.
  const char* GetString(const char* key, const char* defaultValue = "") const;
  int GetInt(const char* key, int defaultValue = 0) const;
  int GetChildCount() const { return static_cast<int>(m_Children.size()); }
  const KeyValues* GetChild(int i) const { return m_Children[i].get(); }

  // Limits that keep a hostile file from using up the stack or the memory.
  static constexpr size_t MAX_TEXT = 1 << 20;
  static constexpr int MAX_DEPTH = 32;
  static constexpr size_t MAX_TOKEN = 1024;

 private:
  friend class CKeyValuesParser;

  std::string m_Name;
  std::string m_Value;
  bool m_bSection = false;
  std::vector<std::unique_ptr<KeyValues>> m_Children;
};
