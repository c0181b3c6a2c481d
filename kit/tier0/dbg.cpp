/*
 * Prints formatted messages to the standard streams and ends the program on fatal errors. Msg,
 * Warning and DevMsg go through Spew, which offers the text to an installed hook before writing
 * it; Error formats its own text, then also calls the error handler and exits. The setters return
 * the previous hook or handler, so that a caller can restore it.
 */
#include "tier0/dbg.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

SpewOutputFunc_t g_spewHook = nullptr;
ErrorHandlerFunc_t g_errorHandler = nullptr;

// Formats a message and hands it to `use`: in a buffer on the stack, or on the heap when it is
// longer, so that no message is cut.
template <class Use>
void Format(const char* fmt, va_list args, Use use) {
  char text[4096];
  va_list copy;
  // The first pass uses up the copy, so args is still fresh for the second pass on the heap.
  va_copy(copy, args);
  const int length = vsnprintf(text, sizeof(text), fmt, copy);
  va_end(copy);
  // The count leaves out the closing zero: 4095 characters still fit, 4096 need the heap.
  if (length < static_cast<int>(sizeof(text))) {
    use(length < 0 ? "" : text);
    return;
  }
  std::vector<char> whole(static_cast<size_t>(length) + 1);
  vsnprintf(whole.data(), whole.size(), fmt, args);
  use(whole.data());
}

void Spew(SpewType_t type, const char* fmt, va_list args) {
  Format(fmt, args, [type](const char* text) {
    if (g_spewHook && !g_spewHook(type, text)) return;
    FILE* out = type == SPEW_MESSAGE || type == SPEW_DEV ? stdout : stderr;
    fputs(text, out);
    fflush(out);
  });
}

}  // namespace

void Msg(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  Spew(SPEW_MESSAGE, fmt, args);
  va_end(args);
}

void Warning(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  Spew(SPEW_WARNING, fmt, args);
  va_end(args);
}

void DevMsg(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  Spew(SPEW_DEV, fmt, args);
  va_end(args);
}

void Error(const char* fmt, ...) {
  std::string text;
  va_list args;
  va_start(args, fmt);
  Format(fmt, args, [&text](const char* formatted) { text = formatted; });
  va_end(args);
  if (!g_spewHook || g_spewHook(SPEW_ERROR, text.c_str())) {
    fputs(text.c_str(), stderr);
    fflush(stderr);
  }
  // The handler runs even when the hook has suppressed the printing; if it returns, the process
  // exits with status 1.
  if (g_errorHandler) g_errorHandler(text.c_str());
  std::exit(1);
}

SpewOutputFunc_t SpewOutputFunc(SpewOutputFunc_t func) {
  SpewOutputFunc_t old = g_spewHook;
  g_spewHook = func;
  return old;
}

ErrorHandlerFunc_t SetErrorHandler(ErrorHandlerFunc_t func) {
  ErrorHandlerFunc_t old = g_errorHandler;
  g_errorHandler = func;
  return old;
}
