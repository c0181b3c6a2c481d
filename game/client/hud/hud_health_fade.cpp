// The health display shows its number alone and hides at full health: each change of the value
// fades the display out at 100 or more and in below.
#include "c_baseplayer.h"
#include "hud/clientmode_hlnormal.h"
#include "hud/hud_health.h"

namespace {

constexpr int kFadeThreshold = 100;
constexpr float kFadeInAlpha = 256.0f;
constexpr float kFadeOutAlpha = 0.0f;
constexpr float kFadeDelay = 0.0f;
constexpr float kFadeDuration = 0.4f;
constexpr float kFadeParameter = 0.0f;

}  // namespace

void CHudHealth::OnReset() {
  m_iShownHealth = -1;
  m_bitsShownDamage = 0;
  SetShownNumber(-1);
}

void CHudHealth::OnFrameThink() {
  int health = 0;
  C_BasePlayer* player = C_BasePlayer::LocalPlayer();
  if (player && player->GetHealth() > 0) health = player->GetHealth();
  if (health == m_iShownHealth) return;
  m_iShownHealth = health;

  vgui::AnimationController* controller = g_pClientMode->GetViewportAnimationController();
  if (health >= 20) {
    controller->StartSequence("HealthIncreasedAbove20");
  } else if (health > 0) {
    controller->StartSequence("HealthIncreasedBelow20");
    controller->StartSequence("HealthLow");
  }

  controller = g_pClientMode->GetViewportAnimationController();
  controller->AnimateVariable(this, "alpha", m_iShownHealth < kFadeThreshold ? kFadeInAlpha : kFadeOutAlpha, kFadeDelay,
                              kFadeDuration, vgui::AnimationController::INTERPOLATOR_LINEAR, kFadeParameter);
  SetShownNumber(m_iShownHealth);
}
