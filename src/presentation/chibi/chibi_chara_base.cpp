// The figure's structure. Its clips are in chibi_chara_base_clips.cpp, and playing in chibi_chara_base_play.cpp.
#include "presentation/chibi/chibi_chara_base.h"

#include "engine/core/transform.h"
#include "foundation/logging/debug.h"
#include "presentation/chibi/motion_parts_controller.h"

namespace tunora {
namespace {

// In the order of ChibiCharaBasePartsType, since UnitSetup picks a name by the part's number.
constexpr std::array<const char*, ChibiCharaBase::BASE_PARTS_MAX> PART_NAMES{"b_head", "b_face_attach", "b_cap",
                                                                             "b_body"};

// Scales for width and height; the depth stays 1. The head hangs from the body and takes on its
// scale too: in a large figure it comes to 1.05 * 0.95 = 0.9975, so it hardly grows.
struct Proportions {
  float body;
  float head;
};
/// By ChibiCharaSize.
constexpr std::array<Proportions, 3> PROPORTIONS{{{0.93f, 1}, {1, 1}, {1.05f, 0.95f}}};

// The position is relative to the parent, so it is cleared after the move. Scale and rotation are
// left alone, unlike in Hang.
void Join(const ChibiCharaBase::Part& part, const Ref<GameObject>& point) {
  if (!part) return;
  part->SetActive(true);
  part->Owner().SetParent(point);
  part->GetTransform().SetLocalPosition(Vec3(0));
}

void Hang(GameObject& object, const Ref<GameObject>& point) {
  object.SetParent(point);
  object.GetTransform().SetLocalScale(1);
  object.GetTransform().SetLocalPosition(Vec3(0));
  object.GetTransform().SetLocalEulerAngles(Vec3(0));
}

/// What stands in the copy's tree where the object stands in the original's.
Ref<GameObject> Counterpart(const Ref<GameObject>& object, const GameObject& original, const Ref<GameObject>& copy) {
  if (!object || !object->IsWithin(original)) return nullptr;
  if (object.Get() == &original) return copy;
  // Climbs to the original's root and comes back down in the copy by child index: the second child
  // of the third child is copy->Child(2), then Child(1). This needs the same order of children in
  // both trees.
  return &Counterpart(object->Parent(), original, copy)->Child(object->SiblingIndex());
}

}  // namespace

DESCRIBE(ChibiCharaBase) { FIELDS(m_ChibiCharaCode, m_VoiceCode, m_CurrentFaceType, m_CharaHeight, m_BaseController); }

DESCRIBE(chibi_0101_00) {}

bool ChibiCharaBase::UnitSetup(const Part& head, const Part& faceAttach, const Part& cap, const Part& body, int size) {
  const std::array parts{head, faceAttach, cap, body};
  for (size_t type = 0; type < parts.size(); ++type) {
    // The table is filled first, because the joining points below are looked up through it. It and
    // the height stay filled in when the set-up is refused.
    m_parts[type].part = parts[type];
    if (parts[type]) parts[type]->Owner().SetName(PART_NAMES[type]);
  }
  m_CharaHeight = size;
  if (!head || !body) {
    Debug::LogError("Cunnot UnitSetup Head or Body is NULL");
    return false;
  }

  // Face and cap hang from points on the head, the head from the body's neck, and the body
  // straight from the figure, so moving the body carries the rest along.
  Join(faceAttach, GetAttachParent_Face());
  Join(cap, GetAttachParent_Head());
  Join(head, FindPoint(BASE_PARTS_BODY, "root/all/waist/body/neck"));
  Join(body, GetObject());
  if (faceAttach) faceAttach->GetTransform().SetLocalScale(1);
  if (cap) cap->GetTransform().SetLocalScale(1);
  ChangeHeight(size);
  WatchBody();
  return true;
}

void ChibiCharaBase::ChangeHeight(int size) {
  // A size outside 0 to 2 leaves the scales as they are, and keeps the index below in range.
  if (size < SIZE_SMALL || size > SIZE_LARGE) return;
  const auto [body, head] = PROPORTIONS[size];
  BodyObject()->GetTransform().SetLocalScale(Vec3(body, body, 1));
  HeadObject()->GetTransform().SetLocalScale(Vec3(head, head, 1));
}

// The subscriptions are bound to this one figure, so Clone makes them anew for its copy.
void ChibiCharaBase::WatchBody() {
  const Part body = BodyObject();
  m_BonePartsList = body->GetComponentsInChildren<ConvertOrvex2D::PartDitector>(Search::IncludeInactive);
  body->SubScribeFirstState(Bind(this, [this] {
    // The member is emptied before the call. The function therefore runs once, and one that it
    // sets for a following action is not wiped out.
    if (const Action<> func = std::exchange(m_ActionStartFunc, nullptr)) func();
  }));
  body->SubScribeEndState(Bind(this, [this] { m_IsLastStateCheck = true; }));
}

Ref<GameObject> ChibiCharaBase::AddRacket(const Ref<GameObject>& racket, bool left) {
  if (!racket) return nullptr;
  // The whole slot is replaced: an animator of the former object is forgotten, and the new object
  // gets its own with its first clip.
  m_slots[left ? PARTS_RACKET_L : PARTS_RACKET_R] = {.object = racket};
  Hang(*racket, left ? GetAttachParent_ArmL() : GetAttachParent_ArmR());
  return racket;
}

Ref<GameObject> ChibiCharaBase::AddAttach(const Ref<GameObject>& attach, int type, const Ref<GameObject>& parent) {
  if (!attach) return nullptr;
  const bool isRacketEffect = type == PARTS_RACKET_L_EFFECT || type == PARTS_RACKET_R_EFFECT;
  // The component decides how the object is hidden: with it, clip events switch the content;
  // without it, the whole object is switched. A type outside the table throws.
  m_slots.at(type) = {.object = attach,
                      .attachParts = isRacketEffect ? nullptr : attach->GetOrAddComponent<ChibiCharaAttachParts>()};
  Hang(*attach, parent);
  return attach;
}

Ref<GameObject> ChibiCharaBase::AddAttach(const Ref<GameObject>& attach, int type, const std::string& parentName) {
  return AddAttach(attach, type, GetParentTransform(parentName));
}

std::vector<Ref<GameObject>> ChibiCharaBase::AttachObjects() const {
  std::vector<Ref<GameObject>> objects;
  for (const Slot& slot : m_slots) {
    if (slot.object) objects.push_back(slot.object);
  }
  return objects;
}

std::vector<std::string> ChibiCharaBase::GetAnimationAttachObjectName(const std::string& animationName) const {
  std::vector<std::string> names;
  for (const ChibiCharaAnimationData& entry : m_AnimationDataList) {
    // The entry's name may stand anywhere in the given one: an entry "idle" serves "idle_00". With
    // several matches the lists are joined, and a prop named twice comes twice.
    if (animationName.find(entry.AnimationName()) == std::string::npos) continue;
    for (const ChibiCharaAttachData& prop : entry.GetAnimationAttachDatas()) names.push_back(prop.AttachObjectName());
  }
  return names;
}

Ref<GameObject> ChibiCharaBase::GetParentTransform(std::string_view parentName) const {
  const auto has = [&](std::string_view word) { return parentName.find(word) != std::string_view::npos; };
  // The order settles names that hold more than one of the words: "root/all" gives the point of
  // "all", not the root. Words also match inside longer ones, so "ball" counts as "all".
  if (has("head")) return GetAttachParent_Head();
  if (has("attach_l")) return GetAttachParent_ArmL();
  if (has("attach_r")) return GetAttachParent_ArmR();
  if (has("all")) return GetAttachParent_All();
  if (has("root")) return GetAttachParent_Root();
  if (has("kage")) return GetAttachParent_Shadow();
  return nullptr;
}

// The path starts below the part's own object, so a bone that is renamed or moved in a template is
// no longer found.
Ref<GameObject> ChibiCharaBase::FindPoint(ChibiCharaBasePartsType type, std::string_view path) const {
  const Part part = PartOf(type);
  return part ? part->Owner().Find(path) : nullptr;
}

Ref<GameObject> ChibiCharaBase::GetAttachParent_Face() const { return FindPoint(BASE_PARTS_HEAD, "head/face_attach"); }
Ref<GameObject> ChibiCharaBase::GetAttachParent_Head() const { return FindPoint(BASE_PARTS_HEAD, "head/attach"); }
Ref<GameObject> ChibiCharaBase::GetAttachParent_All() const { return FindPoint(BASE_PARTS_BODY, "root/all"); }
Ref<GameObject> ChibiCharaBase::GetAttachParent_Root() const { return FindPoint(BASE_PARTS_BODY, "root"); }
Ref<GameObject> ChibiCharaBase::GetAttachParent_Shadow() const { return FindPoint(BASE_PARTS_BODY, "root/kage"); }
Ref<GameObject> ChibiCharaBase::GetAttachParent_Waist() const { return FindPoint(BASE_PARTS_BODY, "root/all/waist"); }

Ref<GameObject> ChibiCharaBase::GetAttachParent_ArmL() const {
  return FindPoint(BASE_PARTS_BODY, "root/all/waist/body/arm_l1/arm_l2/attach_l");
}

Ref<GameObject> ChibiCharaBase::GetAttachParent_ArmR() const {
  return FindPoint(BASE_PARTS_BODY, "root/all/waist/body/arm_r1/arm_r2/attach_r");
}

std::vector<Ref<GameObject>> ChibiCharaBase::GetAllChildren(const GameObject& obj) {
  return ChibiCharaBaseParts::GetAllChildren(obj);
}

Ref<ChibiCharaBase> ChibiCharaBase::Clone(const Ref<GameObject>& parent) const {
  const Ref<GameObject> root = Owner().Clone(parent);
  const Ref<ChibiCharaBase> copy = root->GetComponent<ChibiCharaBase>();
  for (size_t type = 0; type < m_parts.size(); ++type) {
    const Part& part = m_parts[type].part;
    // The copy's tables must point at its own objects, so each reference is traced by its place in
    // the tree.
    if (const auto object = part ? Counterpart(part->GetObject(), Owner(), root) : nullptr) {
      copy->m_parts[type] = {object->GetComponent<ChibiCharaBaseParts>(), object->GetComponent<Animator>()};
    }
  }
  for (size_t type = 0; type < m_slots.size(); ++type) {
    if (const auto object = Counterpart(m_slots[type].object, Owner(), root)) {
      // A racket has no ChibiCharaAttachParts and so gets none here, which keeps it hidden as a
      // whole. An object outside the figure's tree leaves the copy's slot empty.
      copy->m_slots[type] = {object, object->GetComponent<ChibiCharaAttachParts>(), object->GetComponent<Animator>()};
    }
  }
  // The tables are copied, but the clips in them are shared, so an event added to a clip reaches
  // both figures.
  copy->m_slotNumbers = m_slotNumbers;
  copy->m_ChibiCharaAnimationHolderDictionary = m_ChibiCharaAnimationHolderDictionary;
  copy->m_State2ClipName = m_State2ClipName;
  copy->m_AnimationClipLengthDictionary = m_AnimationClipLengthDictionary;
  copy->m_AttachActivateState = m_AttachActivateState;
  copy->m_AnimationDataList = m_AnimationDataList;

  if (const Part body = copy->BodyObject()) {
    copy->WatchBody();
    if (const auto controller = body->GetComponent<MotionPartsController>()) controller->Initialize();
  }
  return copy;
}

void ChibiCharaBase::OnDestroy() {
  // A prop whose point was unknown, or that was handed elsewhere, would not go with the figure's own tree.
  for (const Ref<GameObject>& object : AttachObjects()) {
    if (!object->IsWithin(Owner())) object->Destroy();
  }
}

}  // namespace tunora
