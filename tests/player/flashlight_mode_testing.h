// Test-only control of the flashlight mode, which the server otherwise decides once per module.
#pragma once

// Forgets the decision: the next query reads the command line's "-game" again.
void ResetSuitPoweredFlashlightModeForTesting();
