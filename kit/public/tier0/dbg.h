// Console output of the engine and the modules: messages, warnings and the fatal error.
// Everything goes through one spew function, so a host (the engine's trace, a test) can
// capture the exact texts.
#pragma once

#include "tier0/platform.h"

enum SpewType_t { SPEW_MESSAGE = 0, SPEW_WARNING, SPEW_DEV, SPEW_ERROR };

// Receives every formatted text. Returning lets the default output print it too when the
// hook answers true.
using SpewOutputFunc_t = bool (*)(SpewType_t type, const char* text);

// Called by Error with the formatted text before the process ends. A test may throw from it
// to intercept the fatal error; if it returns, the process exits with status 1.
using ErrorHandlerFunc_t = void (*)(const char* text);

PLATFORM_INTERFACE void Msg(const char* fmt, ...) FMTFUNCTION(1, 2);
PLATFORM_INTERFACE void Warning(const char* fmt, ...) FMTFUNCTION(1, 2);
PLATFORM_INTERFACE void DevMsg(const char* fmt, ...) FMTFUNCTION(1, 2);
[[noreturn]] PLATFORM_INTERFACE void Error(const char* fmt, ...) FMTFUNCTION(1, 2);

// Install a hook; returns the previous one (null for none).
PLATFORM_INTERFACE SpewOutputFunc_t SpewOutputFunc(SpewOutputFunc_t func);
PLATFORM_INTERFACE ErrorHandlerFunc_t SetErrorHandler(ErrorHandlerFunc_t func);
