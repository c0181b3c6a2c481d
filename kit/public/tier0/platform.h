// Export and import decorations for the engine's shared libraries.
#pragma once

#define DLL_EXPORT extern "C" __attribute__((visibility("default")))
#define DLL_CLASS_EXPORT __attribute__((visibility("default")))
#define DLL_GLOBAL_EXPORT __attribute__((visibility("default")))

#ifdef TIER0_DLL_EXPORT
#define PLATFORM_INTERFACE __attribute__((visibility("default")))
#else
#define PLATFORM_INTERFACE
#endif

#define FMTFUNCTION(fmt, args) __attribute__((format(printf, fmt, args)))
