/*
 * Turns the registrations made at load into elements with panels, and passes each HUD event on to
 * all of them. Init needs the client mode's viewport, and the order of creation is also the order
 * of thinking, painting and resetting. The entry array and its count are the shared state of these
 * loops.
 */
#include "hud/hud.h"

#include <strings.h>

#include "hud/clientmode_hlnormal.h"
#include "tier0/dbg.h"

CHud gHUD;

CHudElementFactory* CHudElementFactory::s_pList = nullptr;

// Pushes itself on the front of the list, so the HUD meets the latest registration first. The head
// is constant-initialised to null before any constructor runs, so registrations from other source
// files may come in any order.
CHudElementFactory::CHudElementFactory(CreateFn create) : m_Create(create), m_pNext(s_pList) { s_pList = this; }

void CHud::Init() {
  for (CHudElementFactory* factory = CHudElementFactory::s_pList; factory; factory = factory->m_pNext) {
    if (m_nElements == kMaxElements) {
      Warning("hud: more than %d elements\n", kMaxElements);
      break;
    }
    HudElementEntry entry = factory->m_Create();
    entry.panel->SetParent(g_pClientMode->GetViewport());
    entry.panel->ApplyAnimationVarDefaults();
    m_Elements[m_nElements++] = entry;
  }
  // A second pass, so that an element's OnInit can already find all the others.
  for (int i = 0; i < m_nElements; ++i) m_Elements[i].element->OnInit();
}

void CHud::VidInit() {
  for (int i = 0; i < m_nElements; ++i) m_Elements[i].element->OnVidInit();
}

void CHud::ResetHud() {
  vgui::AnimationController* controller = g_pClientMode->GetViewportAnimationController();
  // Old animations go first; otherwise the last step would also run them to their ends, over the
  // values just reset.
  controller->RemoveAllAnimations();
  for (int i = 0; i < m_nElements; ++i) m_Elements[i].element->OnReset();
  controller->RunAllAnimationsToCompletion();
}

void CHud::Think() {
  // Thinking does not depend on NeedsDrawing, so a hidden element still follows its values.
  for (int i = 0; i < m_nElements; ++i) m_Elements[i].panel->OnFrameThink();
}

void CHud::Paint() {
  for (int i = 0; i < m_nElements; ++i) {
    if (m_Elements[i].element->NeedsDrawing()) m_Elements[i].panel->PaintTraverse();
  }
}

void CHud::Shutdown() {
  // Element and panel are one object, so deleting it through the element's virtual destructor
  // covers both.
  for (int i = 0; i < m_nElements; ++i) delete m_Elements[i].element;
  m_nElements = 0;
}

CHudElement* CHud::FindElement(const char* name) const {
  for (int i = 0; i < m_nElements; ++i) {
    if (strcasecmp(m_Elements[i].element->GetName(), name) == 0) return m_Elements[i].element;
  }
  return nullptr;
}
