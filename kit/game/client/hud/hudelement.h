// CHudElement: one element of the HUD, created by the HUD under its element name. An element is
// also a panel (its second main base); the HUD reaches that panel through its factory.
#pragma once

class CHudElement {
 public:
  explicit CHudElement(const char* elementName) : m_pElementName(elementName) {}
  virtual ~CHudElement() = default;
  CHudElement(const CHudElement&) = delete;
  CHudElement& operator=(const CHudElement&) = delete;

  const char* GetName() const { return m_pElementName; }

  // When the HUD initialises its elements, at each video initialisation, and at each reset of
  // the whole HUD.
  virtual void OnInit() {}
  virtual void OnVidInit() {}
  virtual void OnReset() {}
  // Whether the HUD paints the element this frame.
  virtual bool NeedsDrawing() { return m_bActive; }

  void SetActive(bool active) { m_bActive = active; }
  bool IsActive() const { return m_bActive; }

 private:
  const char* m_pElementName;
  bool m_bActive = true;
};
