#include "tier0/dbg.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

SpewOutputFunc_t g_spewHook = nullptr;
ErrorHandlerFunc_t g_errorHandler = nullptr;

void Spew(SpewType_t type, const char* fmt, va_list args) {
  char text[4096];
  vsnprintf(text, sizeof(text), fmt, args);
  if (g_spewHook && !g_spewHook(type, text)) return;
  FILE* out = type == SPEW_MESSAGE || type == SPEW_DEV ? stdout : stderr;
  fputs(text, out);
  fflush(out);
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
  char text[4096];
  va_list args;
  va_start(args, fmt);
  vsnprintf(text, sizeof(text), fmt, args);
  va_end(args);
  if (!g_spewHook || g_spewHook(SPEW_ERROR, text)) {
    fputs(text, stderr);
    fflush(stderr);
  }
  if (g_errorHandler) g_errorHandler(text);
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
