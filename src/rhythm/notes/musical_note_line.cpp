/*
 * Drives a line renderer that hangs on a note; Show must come before SetShape, which reads the
 * parent note's scale.
 */
#include "rhythm/notes/musical_note_line.h"

#include "engine/core/transform.h"

namespace tunora {

DESCRIBE(MusicalNoteLine) { REQUIRED_FIELDS(m_renderer); }

void MusicalNoteLine::Show(const Ref<GameObject>& note, const Material& material) {
  m_renderer->SetMaterial(material);
  Owner().SetParent(note);
  SetActive(true);
}

void MusicalNoteLine::Hide() {
  m_renderer->SetPositions({});
  SetActive(false);
}

void MusicalNoteLine::SetShape(std::vector<Vec3> points, float startWidth, float endWidth) {
  const float noteScale = Owner().Parent()->GetTransform().LocalScale().x;
  // Cancels the note's scale: 0.5 gives 2. A fresh note has scale 0, which cannot be inverted.
  GetTransform().SetLocalScale(noteScale > 0 ? 1 / noteScale : 1);
  m_renderer->SetPositions(std::move(points));
  m_renderer->SetWidths(startWidth, endWidth);
}

}  // namespace tunora
