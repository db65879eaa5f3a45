/*
 * Runs the valentine room from loading to the start of the story. Prepare fetches the reward and
 * its story, then the pictures for the chocolate's grade; StartInit then opens the icon to
 * dragging. A drop on the desk runs DropChoco and TimeSkip, which change the room behind a white
 * screen and set the character moving. OnPlayObjectAction later plays the desk's action and
 * watches the character's animation, until MoveToVazararov dispatches the scene change. One-way
 * flags keep the drop, the taking and the move to the story from happening twice.
 */
#include "screens/events/valentine/valentine_room.h"

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/input/collider.h"
#include "engine/widgets/event_trigger.h"
#include "foundation/async/answer.h"
#include "presentation/chibi/part_ditector.h"
#include "proxies/event/event_room_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_shop_dto.h"
#include "records/profile/school_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object.h"

namespace tunora {
namespace {

/// The part of the desk's attach parts that is lent to the left hand.
constexpr char LEFT_PART_MARK[] = "3142";
constexpr char ATTACH_NODE[] = "Attach";
constexpr char LEFT_JOINT[] = "jointer/attach_l_2";
constexpr char RIGHT_JOINT[] = "jointer/attach_r_2";
constexpr char GLITTER[] = "effect/Animation/choco_glitter";
constexpr float DRAG_SCALE = 0.8f;  // a factor
constexpr float GLITTER_SCALE = 5;  // a factor

// The whole text must be a number: "12" gives 12, while "12a" and an empty text give 0.
int SchoolNumber(const std::string& schoolId) {
  int number = 0;
  const auto [end, error] = std::from_chars(schoolId.data(), schoolId.data() + schoolId.size(), number);
  return error == std::errc{} && end == schoolId.data() + schoolId.size() ? number : 0;
}

// A failed load becomes none, so one absent picture does not stop the rest of Prepare.
template <class T>
Shared<T> OrNone(const Outcome<Shared<T>>& outcome) {
  return outcome ? *outcome : nullptr;
}

}  // namespace

DESCRIBE(ValentineRoom) {
  REQUIRED_FIELDS(m_Canvas, m_Icon, m_WhiteModal, m_StudyBoard, m_Clock, m_Arrow, m_Particle1, m_Particle2);
  FIELDS(m_AssetBundleNames, m_ChocoBoardTexPathFormat, m_ChocoAttachLTexPathFormat, m_ChocoAttachRTexPathFormat,
         m_BlackBoardTexPathFormat, m_ClockTexPath, m_UnDoStudyBoardTime, m_MoveToVazararovTime, m_BirdSeLoopWaitTime,
         m_ChocoAttachRect, m_BlackBoard);
  ACTIONS(OnPlayObjectAction, OnMoveToVazararov, OnSkip);
}

// With a texture 100 high and a rect 30 high, strip 0 has fromBottom 70 and so y 0, and strip 1
// has fromBottom 40 and so y 30. The rect's own y is not used.
std::vector<PixelRect> ValentineRoom::ChocoStrips(int textureHeight, const ChocoRect& rect, int count) {
  std::vector<PixelRect> strips;
  for (int i = 0; i < count; ++i) {
    // Counted from the bottom, as the texture's rows go up; a PixelRect counts from the top.
    const int fromBottom = textureHeight - (i + 1) * rect.height;
    strips.push_back({rect.x, textureHeight - fromBottom - rect.height, rect.width, rect.height});
  }
  return strips;
}

template <class T>
Answer<Shared<T>> ValentineRoom::Load(const std::string& name) {
  return AssetAnswer<T>(*this, name);
}

Task ValentineRoom::Prepare() {
  auto& room = GetProxy<EventRoomProxy>();
  const int grade = GetProxy<EventValentineProxy>().ChocoGrade;
  const auto& event = room.EventMaster();
  // The event's bundle has to join the list before the preload below. Without an event the icon
  // keeps the sprite it has.
  if (event) m_AssetBundleNames.push_back(event->AssetBundleName());
  co_await RequestPreload(m_AssetBundleNames);

  const auto reward = co_await room.RequestExchangeRewardInfo();
  if (!reward) co_return;  // the root has told the player and leads away
  GetProxy<StoryProxy>().SetStoryMasterCode((*reward)->GainMasterCode(), (*reward)->IsNew);
  // IsPrepared reports this flag: it says that the story is known, not that the pictures below are
  // loaded. After a failed request it stays false.
  m_HasStory = true;

  const auto& character = room.RoomCharacter()->CharacterMaster();
  const auto& school = character ? character->SchoolMaster() : nullptr;
  // The order in the template matters: the first renderer shows the school, the second the name.
  if (m_BlackBoard.size() >= 2) {
    const int schoolNumber = school ? SchoolNumber(school->SchoolID()) : 0;
    m_BlackBoard[0]->SetSprite(
        OrNone(co_await Load<Sprite>(Format(m_BlackBoardTexPathFormat, "school", schoolNumber))));
    // Keeps what follows the prefix, so "chara_0012" gives "0012"; the code must be at least as
    // long as the prefix, or substr throws.
    const std::string number = character ? character->Code().substr(std::string_view("chara_").size()) : "";
    m_BlackBoard[1]->SetSprite(OrNone(co_await Load<Sprite>(Format(m_BlackBoardTexPathFormat, "name", number))));
  }
  // This sprite and the clock's are only held here: DropChoco and TimeSkip put them up, so neither
  // has to wait for a load.
  m_ChocoInBoard = OrNone(co_await Load<Sprite>(Format(m_ChocoBoardTexPathFormat, grade)));
  m_AfterClock = OrNone(co_await Load<Sprite>(m_ClockTexPath));
  if (event) {
    const auto wrapped = co_await Load<Sprite>(event->GetWrappingChocoTextureName(std::to_string(grade)));
    m_Icon->GetComponent<Image>()->SetSprite(OrNone(wrapped));
  }

  const auto leftTexture = OrNone(co_await Load<Texture>(Format(m_ChocoAttachLTexPathFormat, grade)));
  const auto rightTexture = OrNone(co_await Load<Texture>(Format(m_ChocoAttachRTexPathFormat, grade)));
  std::vector<Shared<Sprite>> left, right;
  if (leftTexture) {
    // The left part gets one chocolate picture, the right part two, cut from the top of their
    // textures.
    for (const PixelRect& strip : ChocoStrips(leftTexture->Height(), m_ChocoAttachRect, 1))
      left.push_back(MakeShared<Sprite>(leftTexture, strip));
  }
  if (rightTexture) {
    for (const PixelRect& strip : ChocoStrips(rightTexture->Height(), m_ChocoAttachRect, 2))
      right.push_back(MakeShared<Sprite>(rightTexture, strip));
  }
  SetAttachSprites(left, right);
}

void ValentineRoom::SetAttachSprites(const std::vector<Shared<Sprite>>& left,
                                     const std::vector<Shared<Sprite>>& right) {
  // The desk must be the first of the object infos, as its attach parts are looked up there and
  // nowhere else.
  if (m_ObjectInfos.empty() || !m_ObjectInfos.front().CampObject()) return;
  const Ref<GameObject> attach = m_ObjectInfos.front().CampObject()->Owner().Find(ATTACH_NODE);
  if (!attach) return;
  for (const Ref<GameObject>& part : attach->Children()) {
    // The same digits stand in the left texture's file name; a part without them counts as right.
    const bool isLeft = part->Name().find(LEFT_PART_MARK) != std::string::npos;
    if (const auto detector = part->GetComponentInChildren<ConvertOrvex2D::SpriteDitector>())
      detector->SetSprite(isLeft ? left : right);
    const Ref<GameObject> joint = part->Find(isLeft ? LEFT_JOINT : RIGHT_JOINT);
    if (!joint) continue;
    // Each joint gets a copy of its own, so switching m_Particle1 on or off later leaves these
    // glitters as they are.
    const Ref<GameObject> glitter = m_Particle1->Clone(joint);
    glitter->SetActive(true);
    Transform& transform = glitter->GetTransform();
    // Centres the glitter on the joint but keeps the template's depth.
    transform.SetLocalPosition(Vec3(0, 0, transform.LocalPosition().z));
    if (const Ref<GameObject> sparkle = glitter->Find(GLITTER)) sparkle->GetTransform().SetLocalScale(GLITTER_SCALE);
  }
}

void ValentineRoom::StartInit() {
  auto trigger = m_Icon->GetComponent<EventTrigger>();
  if (!trigger) trigger = m_Icon->AddComponent<EventTrigger>();
  trigger->On(PointerEventKind::Down).Add(this, [this](const PointerEvent& event) { OnPointerDown(event); });
  trigger->On(PointerEventKind::Drag).Add(this, [this](const PointerEvent& event) { OnDrag(event); });
  trigger->On(PointerEventKind::Up).Add(this, [this](const PointerEvent& event) { OnPointerUp(event); });
  // Until this is set the three pointer handlers ignore what they get.
  m_EnableDrag = true;
  // May stay none; WatchAction then takes the animation as finished.
  if (ChibiChara()) m_CharaAnimator = ChibiChara()->Owner().GetComponentInChildren<Animator>();
  StartTask(BirdSounds());
}

// Never ends by itself, so it is started as a separate task and must not be awaited.
Task ValentineRoom::BirdSounds() {
  while (true) {
    PlaySe(SE::BIRD_VOICE_SE);
    co_await Seconds{m_BirdSeLoopWaitTime};
  }
}

Vec2 ValentineRoom::CanvasPoint(Vec2 screenPoint) const { return ScreenToLocal(m_Canvas->GetTransform(), screenPoint); }

// Only the height of the touch is kept as an offset. Pressing at y 40 and dragging to y 100 puts
// the icon at y 60, while its x is that of the touch.
void ValentineRoom::OnPointerDown(const PointerEvent& event) {
  if (!m_EnableDrag || m_IsDropped) return;
  m_IconPos = CanvasPoint(event.position);
  m_OffsetY = m_IconPos.y;
  m_Icon->GetTransform().SetLocalScale({DRAG_SCALE, DRAG_SCALE, 0});
}

void ValentineRoom::OnDrag(const PointerEvent& event) {
  if (!m_EnableDrag || m_IsDropped) return;
  m_IconPos = CanvasPoint(event.position);
  m_IconPos.y -= m_OffsetY;
  m_Icon->GetTransform().SetLocalPosition(Vec3(m_IconPos.x, m_IconPos.y, 0));
}

void ValentineRoom::OnPointerUp(const PointerEvent& event) {
  if (!m_EnableDrag || m_IsDropped) return;
  // The room's only collider is the drop area over the desk.
  const Vec3 world = ScreenToWorld(m_StudyBoard->GetTransform(), event.position);
  // Any collider under the point counts, so a second one in the room would accept the chocolate
  // too.
  if (Collider::At(Vec2(world))) {
    // Set before the task starts, so that further pointer events neither move the shrinking icon
    // nor start a second drop.
    m_IsDropped = true;
    StartTask(DropChoco());
    return;
  }
  // A miss puts the icon back at its parent's origin in full size, ready for another try.
  m_Icon->GetTransform().SetLocalPosition(Vec3{});
  m_Icon->GetTransform().SetLocalScale({1, 1, 0});
  m_OffsetY = 0;
  m_IconPos = {};
}

Task ValentineRoom::DropChoco() {
  co_await Tweens::Scale(m_Icon->GetTransform(), Vec3{}, DROP_SHRINK_SECONDS);
  PlaySe(SE::CHOCO_PUT_IN_DESK_SE);
  // The empty desk's sprite must be saved before it is replaced, as WatchAction puts it back when
  // the chocolate is taken.
  m_ChocoOutBoard = m_StudyBoard->Sprite();
  m_StudyBoard->SetSprite(m_ChocoInBoard);
  m_Particle2->SetActive(true);
  co_await TimeSkip();
}

Task ValentineRoom::TimeSkip() {
  co_await Seconds{DROP_PAUSE_SECONDS};
  // Touches are caught from the start of the fade until the white is gone again. The changes to
  // arrow, clock, particles and icon come between the two fades, where the player cannot see them.
  m_WhiteModal->SetRaycastTarget(true);
  co_await Tweens::Fade(m_WhiteModal, 1, SKIP_FADE_SECONDS);
  m_Arrow->SetActive(false);
  m_Particle1->SetActive(true);
  m_Particle2->SetActive(false);
  m_Clock->SetSprite(m_AfterClock);
  if (const Ref<GameObject> parent = m_Icon->Parent()) parent->SetActive(false);
  m_Icon->SetActive(false);
  co_await Seconds{SKIP_PAUSE_SECONDS};
  // Called while the screen is still white, so the move has been started before the room shows
  // again.
  OnStartMove();
  co_await Tweens::Fade(m_WhiteModal, 0, SKIP_FADE_SECONDS);
  m_WhiteModal->SetRaycastTarget(false);
}

void ValentineRoom::OnPlayObjectAction(const std::string& objectName) {
  for (const ObjectInfo& info : m_ObjectInfos) {
    if (info.CampObject() && info.CampObject()->Owner().Name() == objectName) OnObjectAction(info.CampObject());
  }
  // The watch starts even if no object has that name, so the room still goes on to the story.
  StartTask(WatchAction());
}

Task ValentineRoom::WatchAction() {
  co_await Seconds{WATCH_DELAY_SECONDS};
  while (true) {
    // Without an animator the time counts as 1, which is past both default limits: the first pass
    // takes the chocolate and the next one leaves the loop. Limits of 1 or more would keep it from
    // ending.
    const float time = m_CharaAnimator ? m_CharaAnimator->NormalizedTime() : 1;
    // Taking comes first even when both limits are passed at once: a first reading of 0.9 empties
    // the desk, and the move follows a frame later.
    if (!m_IsChocoTaken && time > m_UnDoStudyBoardTime) {
      PlaySe(SE::CHOCO_PUT_IN_DESK_SE);
      m_StudyBoard->SetSprite(m_ChocoOutBoard);
      m_Particle1->SetActive(false);
      m_IsChocoTaken = true;
    } else if (time > m_MoveToVazararovTime) {
      break;
    }
    co_await NextFrame{};
  }
  co_await MoveToVazararov();
}

void ValentineRoom::OnMoveToVazararov() { StartTask(MoveToVazararov()); }

void ValentineRoom::OnSkip() {
  PlaySe(SE::COM_OK);
  StartTask(MoveToVazararov());
}

Task ValentineRoom::MoveToVazararov() {
  // The skip and the end of the action both lead here: the story starts once.
  if (m_IsMovingToStory) co_return;
  // Set before the first wait, so a second caller already finds it. The white screen then stays up
  // and keeps catching touches until the scene changes.
  m_IsMovingToStory = true;
  m_WhiteModal->SetRaycastTarget(true);
  co_await Tweens::Fade(m_WhiteModal, 1, STORY_FADE_SECONDS);
  DispatchViewEvent(MOVE_TO_SCENE, SceneName::VazararovScene);
}

}  // namespace tunora
