// The module's precache lists of models and sounds: names that the module will use, each once.
#pragma once

// The model's index in the list (added when new), or -1 for an empty name.
int PrecacheModel(const char* name);
bool IsModelPrecached(const char* name);
// Adds a sound name; false for an empty name.
bool PrecacheScriptSound(const char* name);
bool IsSoundPrecached(const char* name);
