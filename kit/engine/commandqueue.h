// The console's pending text. At the bottom, the queue that the command line, the console and
// the server append to; above it, texts that run ahead of everything queued (a script, text run
// at once), the top first. Each text is read from an offset and never shifted, so running N
// commands costs time linear in N however long the texts are.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CCommandQueue {
 public:
  CCommandQueue();

  // Queues `text` and a line end after everything pending.
  void Append(const char* text);
  // Runs `text` ahead of everything pending. `depth` is how deeply scripts nest in it (0 for
  // text that is not a script).
  void Push(std::string text, int depth);

  // Copies the next command (see NextConsoleCommand) into `out`; false when nothing is left.
  bool Next(char* out, size_t outSize, bool* truncated);
  // How deeply scripts nest in the text that the last command came from.
  int Depth() const { return m_nDepth; }
  // Texts pending: 1 for the queue alone; a text pushed lasts until its last command is read.
  size_t Levels() const { return m_Texts.size(); }
  bool Empty() const;

 private:
  struct Text {
    std::string text;
    size_t pos = 0;
    int depth = 0;
  };
  std::vector<Text> m_Texts;
  int m_nDepth = 0;
};
