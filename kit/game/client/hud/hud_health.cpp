/*
 * Registers the health display with the HUD and sends both initialisations through the reset.
 */
#include "hud/hud_health.h"

#include "hud/hud.h"

DECLARE_HUDELEMENT(CHudHealth);

CHudHealth::CHudHealth(const char* elementName) : CHudElement(elementName), CHudNumericDisplay(nullptr, "HudHealth") {}

void CHudHealth::OnInit() { OnReset(); }

void CHudHealth::OnVidInit() { OnReset(); }
