// Color: red, green, blue and alpha bytes, the colour type of panels and of the drawing surface.
#pragma once

class Color {
 public:
  Color() = default;
  // Each component keeps the low eight bits of its argument.
  Color(int r, int g, int b, int a) { SetColor(r, g, b, a); }

  void SetColor(int r, int g, int b, int a) {
    m_c[0] = static_cast<unsigned char>(r);
    m_c[1] = static_cast<unsigned char>(g);
    m_c[2] = static_cast<unsigned char>(b);
    m_c[3] = static_cast<unsigned char>(a);
  }
  int r() const { return m_c[0]; }
  int g() const { return m_c[1]; }
  int b() const { return m_c[2]; }
  int a() const { return m_c[3]; }

  bool operator==(const Color& other) const {
    return m_c[0] == other.m_c[0] && m_c[1] == other.m_c[1] && m_c[2] == other.m_c[2] && m_c[3] == other.m_c[3];
  }

 private:
  unsigned char m_c[4] = {0, 0, 0, 0};
};
