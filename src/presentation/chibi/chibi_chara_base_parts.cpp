/*
 * Dresses one part of a figure: the first child of the base costume folder is the costume it
 * wears. Each change puts the new costume in first place and then discards the old one or, for the
 * second costume, stores it. Sprites are set up or swapped once the new costume is in place. The
 * part also passes animation callbacks on to the figure and to its subscribers.
 */
#include "presentation/chibi/chibi_chara_base_parts.h"

#include "presentation/chibi/chibi_chara_base.h"

namespace tunora {
namespace {

using ConvertOrvex2D::PartDitector;
using ConvertOrvex2D::SpriteDitector;

Ref<GameObject> FirstChildOf(const Ref<GameObject>& folder) {
  return folder && folder->ChildCount() > 0 ? &folder->Child(0) : nullptr;
}

/// Makes the object the folder's first child, and returns the one that was.
Ref<GameObject> PutFirst(GameObject& object, const Ref<GameObject>& folder) {
  const Ref<GameObject> previous = FirstChildOf(folder);
  object.SetParent(folder);
  object.SetAsFirstSibling();
  return previous;
}

/// At once: a costume that lingered in its folder until the end of the frame could be taken for the new one.
void Discard(const Ref<GameObject>& costume) {
  if (costume) costume->DestroyImmediate();
}

void SwapSpritesOutsideCostumes(const GameObject& object) {
  for (const Ref<GameObject>& child : object.Children()) {
    // A child with a SpriteDitector is the root of a costume, and its whole branch is passed over.
    if (child->GetComponent<SpriteDitector>()) continue;
    if (const auto part = child->GetComponent<PartDitector>()) part->SwapSprite();
    SwapSpritesOutsideCostumes(*child);
  }
}

}  // namespace

DESCRIBE(ChibiCharaBaseParts) {
  REQUIRED_FIELDS(m_BaseCostumeFolder);
  FIELDS(m_NewCostumeFolder, m_SubCostumeFolder, m_CostumeName, m_SubCostumeName);
}

Ref<GameObject> ChibiCharaBaseParts::PutOn(GameObject& costume) {
  m_CostumeName = costume.Name();
  return PutFirst(costume, m_BaseCostumeFolder);
}

void ChibiCharaBaseParts::SetCostume(const Costume& director) {
  if (!director) return;
  // The old costume goes before the sprites are set up, so they can only find the new one.
  Discard(PutOn(director->Owner()));
  for (const auto& part : GetComponentsInChildren<PartDitector>(Search::IncludeInactive)) part->SetupSprite();
}

void ChibiCharaBaseParts::SetSubCostume(const Costume& director) {
  if (!director || !m_SubCostumeFolder) return;
  m_SubCostumeName = director->Owner().Name();
  Discard(PutFirst(director->Owner(), m_SubCostumeFolder));
}

void ChibiCharaBaseParts::SwitchCostume(const Costume& director) {
  if (!director) return;
  const Ref<GameObject> old = PutOn(director->Owner());
  SwapSpritesOutsideCostumes(Owner());
  Discard(old);
}

void ChibiCharaBaseParts::SwitchSubCostume() {
  const Ref<GameObject> second = FirstChildOf(m_SubCostumeFolder);
  if (!second) return;
  const Ref<GameObject> old = PutOn(*second);
  for (const auto& part : GetComponentsInChildren<PartDitector>(Search::IncludeInactive)) part->SwapSprite();
  // The two costumes trade places, so with a single one in the folder a second call brings the
  // first back.
  if (old) old->SetParent(m_SubCostumeFolder);
}

void ChibiCharaBaseParts::OnUpdate() {
  // Putting the costume on moves it out of this folder, so it is handled once. An object without a
  // SpriteDitector stays here and changes nothing.
  if (const auto dropped = FirstChildOf(m_NewCostumeFolder)) SwitchCostume(dropped->GetComponent<SpriteDitector>());
}

void ChibiCharaBaseParts::CheckAttachActivate(const std::string& state) {
  const Ref<GameObject> parent = Owner().Parent();
  // The figure must be the direct parent. UnitSetup places the body so, but the head sits under
  // the neck and its calls end here.
  if (const auto figure = parent ? parent->GetComponent<ChibiCharaBase>() : nullptr) figure->CheckAttachActivate(state);
}

void ChibiCharaBaseParts::StartFirstState() {
  if (m_FirstStateCallback) m_FirstStateCallback();
}

void ChibiCharaBaseParts::StartEndState() {
  if (m_EndStateCallback) m_EndStateCallback();
}

std::vector<Ref<GameObject>> ChibiCharaBaseParts::GetAllChildren(const GameObject& obj) {
  std::vector<Ref<GameObject>> allChildren;
  GetChildren(obj, allChildren);
  return allChildren;
}

void ChibiCharaBaseParts::GetChildren(const GameObject& obj, std::vector<Ref<GameObject>>& allChildren) {
  for (const Ref<GameObject>& child : obj.Children()) {
    // A child comes before its own children: a with b and c, then d, gives a, b, c, d.
    allChildren.push_back(child);
    GetChildren(*child, allChildren);
  }
}

}  // namespace tunora
