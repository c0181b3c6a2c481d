/*
 * Reverts four console variables, looked up by name on each call.
 */
#include "side_player.h"

#include "icvar.h"
#include "tier1/convar.h"

void RevertViewBobVariables() {
  for (const char* name : {"cl_viewbob_enabled", "cl_viewbob_timer", "cl_viewbob_scale", "sv_suppress_viewpunch"}) {
    // The lookup result is dereferenced directly, so every name must already be registered.
    VStdLib_GetICVar()->FindVar(name)->Revert();
  }
}
