// The module's precache list of models: names that the module will use, each once.
#pragma once

// The model's index in the list (added when new), or -1 for an empty name.
int PrecacheModel(const char* name);
bool IsModelPrecached(const char* name);
