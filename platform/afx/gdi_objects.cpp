/*
 * Keeps GDI handles in wrapper objects and decides which wrapper deletes its handle: attached ones
 * do, those from the per-thread temporary map do not.
 */
#include "platform/afx/gdi_objects.h"

#include <memory>
#include <unordered_map>

#include "platform/afx/dc.h"

namespace {
std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Temporary() {
  thread_local std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> map;
  return map;
}
}  // namespace

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (!object) return FALSE;
  // Frees the previous object first, so one wrapper holds at most one handle.
  DeleteObject();
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // A temporary wrapper only forgets its handle, so clearing the map leaves the GDI objects alive.
  const BOOL ok = temporary_ ? TRUE : ::DeleteObject(m_hObject);
  m_hObject = nullptr;
  return ok;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
  if (!object) return nullptr;
  auto& slot = Temporary()[object];
  if (!slot) {
    slot = std::make_unique<CGdiObject>();
    slot->temporary_ = true;
    slot->m_hObject = object;
  }
  return slot.get();
}

void CGdiObject::DeleteTempMap() { Temporary().clear(); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}
