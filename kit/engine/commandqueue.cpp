#include "commandqueue.h"

#include <utility>

#include "tier1/ccommand.h"

CCommandQueue::CCommandQueue() { m_Texts.emplace_back(); }

void CCommandQueue::Append(const char* text) {
  Text& queue = m_Texts.front();
  // What has run is dropped once it is the larger part, so each byte is moved at most once on
  // average.
  if (queue.pos > 0 && queue.pos >= queue.text.size() / 2) {
    queue.text.erase(0, queue.pos);
    queue.pos = 0;
  }
  queue.text.append(text).append("\n");
}

void CCommandQueue::Push(std::string text, int depth) {
  if (text.empty()) return;
  Text& pushed = m_Texts.emplace_back();
  pushed.text = std::move(text);
  pushed.depth = depth;
}

bool CCommandQueue::Next(char* out, size_t outSize, bool* truncated) {
  Text* top = &m_Texts.back();
  if (top->pos >= top->text.size()) return false;
  const char* start = top->text.c_str() + top->pos;
  const char* rest = NextConsoleCommand(start, out, outSize, truncated);
  top->pos = rest ? static_cast<size_t>(rest - top->text.c_str()) : top->text.size();
  m_nDepth = top->depth;
  if (top->pos < top->text.size()) return true;
  // A text read to its end gives way to the one below it at once, so that a script ending in
  // "exec" does not keep its finished text.
  if (m_Texts.size() > 1) {
    m_Texts.pop_back();
  } else {
    top->text.clear();
    top->pos = 0;
  }
  return true;
}

bool CCommandQueue::Empty() const { return m_Texts.size() == 1 && m_Texts.front().text.empty(); }
