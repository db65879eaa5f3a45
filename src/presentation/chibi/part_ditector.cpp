/*
 * Turns the cell number, angles and flips that clips write into a part into changes of its
 * renderer and transform. The renderer comes from SetupSprite or SetSpriteRenderer, and without
 * one picture and flips stay untouched. The cells come from the first child of the costume folder
 * or from the caller, and a change of costume shows the current cell again although its number is
 * the same.
 */
#include "presentation/chibi/part_ditector.h"

#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "presentation/chibi/motion_parts_controller.h"

namespace tunora::ConvertOrvex2D {

DESCRIBE(SpriteDitector) { FIELDS(m_SpriteList); }

Shared<Sprite> SpriteDitector::GetSprite(int cell) const {
  return cell >= 0 && cell < GetSpriteNum() ? m_SpriteList[cell] : nullptr;
}

DESCRIBE(PartDitector) {
  FIELDS(m_CostumeFolder, m_SpriteDitector, m_SpriteRenderer, m_CostumeChangeParts);
  FIELDS(spriteID, localEulerAngles, flipX, flipY);
}

void PartDitector::SetupSprite() {
  if (std::exchange(m_IsSetuped, true)) return;
  SetSpriteRenderer(GetComponent<SpriteRenderer>());
  if (!m_CostumeChangeParts) return;
  // Clears the picture that the renderer came with, so that a costume part shows nothing until a
  // cell is chosen.
  SetSprite(nullptr);
  if (!m_SpriteDitector) m_SpriteDitector = FindCostume();
}

Ref<SpriteDitector> PartDitector::FindCostume() const {
  if (!m_CostumeFolder || m_CostumeFolder->ChildCount() == 0) return nullptr;
  return m_CostumeFolder->Child(0).GetComponent<SpriteDitector>();
}

void PartDitector::SwapSprite() { SwapSprite(FindCostume()); }

void PartDitector::SwapSprite(Ref<SpriteDitector> cells) {
  m_SpriteDitector = std::move(cells);
  SwapCell(true);
}

void PartDitector::SwapCell(bool isCostumeChange) {
  if (!m_SpriteRenderer) return;
  const int id = static_cast<int>(spriteID);
  // A spriteID that goes from 2.1 to 2.9 is still cell 2 and needs no swap, unless the list behind
  // the number has changed.
  if (id == nowSpriteID && !isCostumeChange) return;
  nowSpriteID = id;
  if (m_SpriteDitector && id >= 0) SetSprite(m_SpriteDitector->GetSprite(id));
}

void PartDitector::SetLocalEulerAngles() {
  if (GetTransform().LocalEulerAngles() != localEulerAngles) GetTransform().SetLocalEulerAngles(localEulerAngles);
}

void PartDitector::SetFlip() {
  if (!m_SpriteRenderer) return;
  m_SpriteRenderer->SetFlipX(flipX);
  m_SpriteRenderer->SetFlipY(flipY);
}

Ref<MotionPartsController> PartDitector::GetMotionPartsController(const GameObject& object) {
  for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
    if (const auto controller = above->GetComponent<MotionPartsController>()) return controller;
  }
  return nullptr;
}

void PartDitector::SetSpriteRenderer(Ref<SpriteRenderer> renderer) {
  if (!m_SpriteRenderer) m_SpriteRenderer = std::move(renderer);
}

void PartDitector::SetSprite(Shared<Sprite> sprite) {
  if (m_SpriteRenderer) m_SpriteRenderer->SetSprite(std::move(sprite));
}

Shared<Sprite> PartDitector::GetSprite() const { return m_SpriteRenderer ? m_SpriteRenderer->Sprite() : nullptr; }

}  // namespace tunora::ConvertOrvex2D
