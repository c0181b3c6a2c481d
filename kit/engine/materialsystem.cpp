/*
 * Stands in for the material system by recording what is asked of it and drawing nothing.
 * Materials and render targets are kept as entries, and callers get pointers to those entries,
 * which last until Reset. One object serves the whole process: the engine applies the command line
 * to it at start and resets it at shutdown.
 */
#include "materialsystem.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "tier0/dbg.h"
#include "tier0/icommandline.h"

// -dxlevel LEVEL: a whole number from 0 to INT_MAX; anything else is refused and the default kept.
bool CMaterialSystemStandIn::ApplyCommandLine() {
  if (!CommandLine()->FindParm("-dxlevel")) return true;
  const char* text = CommandLine()->ParmValue("-dxlevel", "");
  if (!text[0]) {
    Warning("engine: -dxlevel needs a value, a whole number from 0 to %d; using %d\n", INT_MAX,
            settings.dxSupportLevel);
    return false;
  }
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success.
  errno = 0;
  // Testing for a digit first refuses signs and blanks, which strtol would accept.
  const long level = isdigit(static_cast<unsigned char>(text[0])) ? strtol(text, &end, 10) : -1;
  // "90x" stops at the "x". 3000000000 fits a 64-bit long but not an int, so the INT_MAX bound
  // refuses it.
  if (end == nullptr || *end != '\0' || errno == ERANGE || level < 0 || level > INT_MAX) {
    Warning("engine: -dxlevel \"%s\" is refused: the level must be a whole number from 0 to %d; using %d\n", text,
            INT_MAX, settings.dxSupportLevel);
    return false;
  }
  settings.dxSupportLevel = static_cast<int>(level);
  return true;
}

// Pointers to materials and render targets handed out earlier are invalid after this.
void CMaterialSystemStandIn::Reset() {
  settings = Settings();
  m_RenderTargets.clear();
  m_Materials.clear();
  m_RestoreFuncs.clear();
  m_nSupportQueries = 0;
  m_nReleases = 0;
  m_bInAllocationBlock = false;
}

const CMaterialSystemStandIn::RenderTarget* CMaterialSystemStandIn::FindRenderTarget(const char* name) const {
  const RenderTarget* found = nullptr;
  for (const RenderTarget& target : m_RenderTargets) {
    // The search runs on after a match, so of several targets with one name the newest is
    // returned.
    if (target.name == name) found = &target;
  }
  return found;
}

void CMaterialSystemStandIn::RestoreDevice() {
  // A restore function may remove itself; call from a copy.
  const std::vector<MaterialBufferRestoreFunc_t> funcs = m_RestoreFuncs;
  for (MaterialBufferRestoreFunc_t func : funcs) func(0);
}

IMaterial* CMaterialSystemStandIn::FindMaterial(const char* name, const char* textureGroup, bool complain) {
  // Each call adds an entry, even for a name seen before, so the list records every request.
  Material& material = m_Materials.emplace_back();
  material.name = name ? name : "";
  material.group = textureGroup ? textureGroup : "";
  material.complain = complain;
  return &material;
}

bool CMaterialSystemStandIn::SupportsShadowDepthTextures() {
  ++m_nSupportQueries;
  return settings.supportsShadowDepthTextures;
}

ITexture* CMaterialSystemStandIn::CreateNamedRenderTargetTexture(const char* name, int side, ImageFormat format) {
  RenderTarget& target = m_RenderTargets.emplace_back();
  target.name = name ? name : "";
  target.side = side;
  // A positive actualWidth overrides the requested size: 512 set and 1024 asked gives 512, while 0
  // leaves 1024.
  target.actualWidth = settings.actualWidth > 0 ? settings.actualWidth : side;
  target.format = format;
  target.inAllocationBlock = m_bInAllocationBlock;
  return &target;
}

void CMaterialSystemStandIn::ReleaseRenderTarget(ITexture* texture) {
  // Matches by address, not name. A released target stays in the list with its place in the
  // release order, which is how a second release is noticed.
  for (RenderTarget& target : m_RenderTargets) {
    if (&target != texture) continue;
    if (target.released) Warning("engine: render target \"%s\" released twice\n", target.name.c_str());
    target.released = true;
    target.releaseNumber = ++m_nReleases;
    return;
  }
  // Releasing null is silently accepted.
  if (texture) Warning("engine: release of a render target the material system did not make\n");
}

void CMaterialSystemStandIn::AddRestoreFunc(MaterialBufferRestoreFunc_t func) { m_RestoreFuncs.push_back(func); }

// Removes one registration; a function added twice stays registered once.
void CMaterialSystemStandIn::RemoveRestoreFunc(MaterialBufferRestoreFunc_t func) {
  auto it = std::find(m_RestoreFuncs.begin(), m_RestoreFuncs.end(), func);
  if (it != m_RestoreFuncs.end()) m_RestoreFuncs.erase(it);
}

CMaterialSystemStandIn& MaterialSystemStandIn() {
  static CMaterialSystemStandIn materialSystem;
  return materialSystem;
}
