/*
 * Holds the room's figures and the character records behind them, and turns touches into taps,
 * carries and gifts. AdoptUnits makes figures of built bodies and appends them to
 * m_ChibiCharaList, which the look-ups, the stepping and the depth ordering walk. OnUpdate picks
 * the touch handling by m_IsGiftPresentState, then steps the figures, so a touch takes effect in
 * the same frame. m_PickingUpUnit serves two ends: the figure carried by the player, or the
 * receiver chosen for a gift. A gift runs from SetGiftCheckState(2) through
 * UpdateGiftTargetChoice, AddGift and ReceiveGift back to state -1. The world, room and menu hooks
 * may be empty and are tested before a call.
 */
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/graphics/camera.h"
#include "engine/input/collider.h"
#include "engine/platform/screen.h"
#include "presentation/audio/game_audio_manager.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/room/room_action_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"
#include "screens/room/world/figures/camp_figure_effects.h"
#include "screens/room/world/figures/camp_master_hand.h"

namespace tunora {
namespace {

using CharacterData = CampChibiCharaManager::CampCharacterData;

// The gap between newly adopted bodies along x: with two figures already in the list, the next
// starts at x = 300.
constexpr float FIGURE_SPACING = 150;  // world units
// With the offset below, the box runs from -100 to 100 in x and from -25 to 225 in y around the
// figure's origin. BringFiguresIntoSight tests this same box, so a change here also moves what
// counts as in sight.
constexpr Vec2 TAP_AREA{200, 250};
constexpr Vec2 TAP_AREA_OFFSET{0, 100};
constexpr char FIGURE_LAYER[] = "ChibiChara";
constexpr int GIFT_TARGET_SE = 130001;
constexpr double APPEAL_WAIT_MS = 3000;
// Each frame closes 30% of the gap to the finger, so a gap of 100 shrinks to 70, 49, then about
// 34. The pace depends on the frame rate, since no frame time enters.
constexpr float CARRY_FOLLOW = 0.3f;               // a factor, per frame
constexpr float CARRY_DEPTH = CAMP_Z_LIMIT - 400;  // world units
/// The share of the screen's height at its foot that the panel asking for the gift's receiver covers, with a margin.
constexpr float RECEIVER_PANEL_SHARE = 0.2f;
/// Where the lesson brings a figure that stands out of sight for the choice of the receiver, as shares of the screen
/// from its bottom left: in front of the middle, where the lesson's chair stands.
constexpr Vec2 RECEIVER_PLACE{0.5f, 0.38f};

// The key under which the character records are looked up, padded to four digits: 12 gives
// "chara_0012". The tracking in StartPickup and the motion packs in AdoptBody use the unpadded
// number instead, so the forms must not be mixed.
std::string KeyOf(int chibiCode) { return fmt::format("chara_{:04}", chibiCode); }

// Searches a list of pairs that keeps its order of insertion; the result is null when the code is
// not there, which the Add methods use as their test for duplicates.
template <class T>
Shared<T> Find(const std::vector<std::pair<std::string, Shared<T>>>& list, const std::string& code) {
  const auto found = std::ranges::find(list, code, &std::pair<std::string, Shared<T>>::first);
  return found == list.end() ? nullptr : found->second;
}

template <class T>
std::vector<Shared<T>> Values(const std::vector<std::pair<std::string, Shared<T>>>& list) {
  std::vector<Shared<T>> values;
  for (const auto& [code, value] : list) values.push_back(value);
  return values;
}

// The gate for picking a figure up, choosing it for a gift or letting it appeal by itself: one
// that uses an object, reacts, appeals or is being carried is left alone.
bool IsIdleOrWalking(const CampChibiChara& figure) {
  return figure.CharaState() == CampChibiChara::ACT_IDLE || figure.CharaState() == CampChibiChara::ACT_WALK;
}

}  // namespace

// The two required fields are used without a null test, as in RequestUnits and AppearEffect. The
// four others may be missing; their uses are guarded.
DESCRIBE(CampChibiCharaManager) {
  REQUIRED_FIELDS(m_ChibiCharaManager);
  REQUIRED_FIELDS(m_Effects);
  FIELDS(m_MasterHand, m_RankPopup, m_ChibiCharaShadow, m_DropCell);
}

// The character records.

CharacterData::CampCharacterData(const Shared<tunora::CharacterDTO>& character,
                                 std::set<std::string> possessedCardDefaultCostumeCodes) {
  // The character must not be null. Its present costume becomes both the current and the new one,
  // so a ChangeCostume that follows at once finds no difference and flags nothing.
  Read(character);
  if (const Shared<ChibiCharaMasterDTO> chibi = character->ChibiCharaMaster(); chibi && chibi->CostumeMaster()) {
    const Shared<CostumeMasterDTO>& costume = chibi->CostumeMaster();
    m_CurrentCostumeCode = m_NewCostumeCode = costume->Code();
    m_AvailableCostumeMasters.emplace_back(costume->Code(), costume);
  }
  PossessedCardDefaultCostumeCodes = std::move(possessedCardDefaultCostumeCodes);
}

// Takes over what comes from the character's record and leaves costumes, motion sets and enabled
// voice codes as they are, so it can run again after a rank-up. Without a chibi master the voices
// are emptied, while the figure code, faces, body and size keep their former values.
void CharacterData::Read(const Shared<tunora::CharacterDTO>& character) {
  m_Character = character;
  m_CharacterMaster = character->CharacterMaster();
  const Shared<ChibiCharaMasterDTO> chibi = character->ChibiCharaMaster();
  m_RoomVoiceDTOs = chibi ? chibi->RoomCharacterVoiceMasters() : std::vector<Shared<RoomCharacterVoiceMasterDTO>>{};
  m_CharaCode = m_CharacterMaster ? m_CharacterMaster->Code() : "";
  m_CharacterName = m_CharacterMaster ? m_CharacterMaster->Name() : "";
  if (chibi) {
    m_ChibiCharaCode = chibi->CharacterCode();
    m_FaceCode = chibi->FaceCodes();
    m_DefaultBodyCode = chibi->DefaultBodyCode();
    m_CharacterSize = chibi->Size();
  }
}

// A null character leaves the record untouched, so a reply that carries no character can be passed
// in as it is.
void CharacterData::UpdateCharacterData(const Shared<tunora::CharacterDTO>& character) {
  if (character) Read(character);
}

// Until the enabled codes are set, the result is empty, even for voices that need no check. After
// that a voice passes when it needs no check or its code is enabled: with A enabled, A and B
// checked and C unchecked, the result is A and C.
std::vector<Shared<RoomCharacterVoiceMasterDTO>> CharacterData::GetRoomVoiceDTOs() const {
  std::vector<Shared<RoomCharacterVoiceMasterDTO>> voices;
  if (!m_EnableRoomVoiceCodes) return voices;
  for (const auto& voice : m_RoomVoiceDTOs) {
    if (!voice->IsCheck() ||
        std::ranges::find(*m_EnableRoomVoiceCodes, voice->VoiceMasterCode()) != m_EnableRoomVoiceCodes->end())
      voices.push_back(voice);
  }
  return voices;
}

Shared<CostumeMasterDTO> CharacterData::GetAvailableCostumeMasterDTO(const std::string& code) const {
  return Find(m_AvailableCostumeMasters, code);
}

std::vector<Shared<CostumeMasterDTO>> CharacterData::GetCostumeMasterDTOs() const { return Values(m_CostumeMasters); }

std::vector<Shared<CostumeMasterDTO>> CharacterData::GetAvailableCostumeMasterDTOs() const {
  return Values(m_AvailableCostumeMasters);
}

// Null and repeated costumes are ignored; the first one added under a code stays, and the order of
// adding is the order in which the list is handed out.
void CharacterData::AddCostumeMasterDTO(const Shared<CostumeMasterDTO>& costume) {
  if (costume && !Find(m_CostumeMasters, costume->Code())) m_CostumeMasters.emplace_back(costume->Code(), costume);
}

void CharacterData::AddAvailableCostumeMasterDTO(const Shared<CostumeMasterDTO>& costume) {
  if (costume && !Find(m_AvailableCostumeMasters, costume->Code()))
    m_AvailableCostumeMasters.emplace_back(costume->Code(), costume);
}

// Takes the new costume as the current one and flags a change when the two differed; with init the
// costume is taken over silently. The flag is not cleared here: a second call finds both codes
// equal and leaves it standing.
void CharacterData::ChangeCostume(bool init) {
  if (!init && m_NewCostumeCode != m_CurrentCostumeCode) m_NeedCostumeChange = true;
  m_CurrentCostumeCode = m_NewCostumeCode;
}

// Unlike the costume lists, a known key has its value replaced in place, so the latest detail wins
// and the entry keeps its position.
void CharacterData::AddMotionSetDictionary(const std::string& key,
                                           Shared<CampMotionDataManager::CharacterMotionDetailData> detail) {
  for (auto& [code, value] : MotionSetDictionary) {
    if (code == key) {
      value = std::move(detail);
      return;
    }
  }
  MotionSetDictionary.emplace_back(key, std::move(detail));
}

Shared<CampMotionDataManager::CharacterMotionDetailData> CharacterData::GetMotionSetDictionary(
    const std::string& key) const {
  return Find(MotionSetDictionary, key);
}

// Building figures.

void CampChibiCharaManager::OnCreate() {
  m_ChibiCharaList.clear();
  // The popup and shadow are templates that AdoptBody clones, so they stay hidden themselves. The
  // drop cell is not cloned: this very object is shown while a figure is carried.
  for (const Ref<GameObject>& tmpl : {m_RankPopup, m_ChibiCharaShadow, m_DropCell}) {
    if (tmpl) tmpl->SetActive(false);
  }
}

ChibiCharaManager::DataContainer CampChibiCharaManager::GetChibiCharaDataContainer(
    const std::vector<ChibiCharaManager::ChibiCharaContentPack>& packs, const ChibiCharaManager::AnimationDatas& list) {
  return ChibiCharaManager::CheckChibiCharaAssetBundleDatas(packs, list);
}

const ChibiCharaManager::ChibiCharaData* CampChibiCharaManager::GetChibiCharaData(const std::string& key) const {
  return m_ChibiCharaManager->GetChibiCharaData(key);
}

void CampChibiCharaManager::SetChibiCharaData(const ChibiCharaManager::ChibiCharaData& data) {
  m_ChibiCharaManager->SetChibiCharaData(data);
}

Answer<> CampChibiCharaManager::RequestAnimation(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& body,
                                                 const std::vector<std::string>& names) {
  return m_ChibiCharaManager->RequestAddAnimation(std::move(binder), body, names);
}

Answer<> CampChibiCharaManager::RequestCostumeChange(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& body,
                                                     const Shared<CostumeDetailMasterDTO>& costume) {
  return m_ChibiCharaManager->RequestCostumeChange(std::move(binder), body, costume);
}

// Has the bodies built but makes no figures of them; the result goes to AdoptUnits, which puts
// them in the list.
Answer<ChibiCharaManager::Figures> CampChibiCharaManager::RequestUnits(
    Shared<IAssetsBinder> binder, const ChibiCharaManager::DataContainer& container) {
  return m_ChibiCharaManager->RequestChibiCharaBase(std::move(binder), container.ChibiCharaDatas(),
                                                    container.ChibiCharaAnimations(), "Camp");
}

void CampChibiCharaManager::AdoptUnits(const ChibiCharaManager::Figures& bodies, bool representative) {
  for (const Ref<ChibiCharaBase>& body : bodies) {
    if (body) AdoptBody(body, representative);
  }
}

// Makes a figure of a bare body. The order matters: the popup must exist before Initialize
// receives it, and the popup and shadow must hang on the body before the layer is set for the
// whole tree.
void CampChibiCharaManager::AdoptBody(const Ref<ChibiCharaBase>& body, bool representative) {
  GameObject& object = *body->GetObject();
  object.SetParent(GetObject());
  // The list does not hold this figure yet, so its size is the new figure's index and the first
  // one lands at x = 0.
  object.GetTransform().SetLocalPosition(Vec3(FIGURE_SPACING * static_cast<float>(m_ChibiCharaList.size()), 0, 0));
  object.SetActive(true);
  body->PlayAnimation("PICK_UP_LP");
  // At scale zero the body is active and plays its clip but takes up no room on the screen.
  object.GetTransform().SetLocalScale(Vec3(0));

  const Ref<CampChibiChara> figure = object.AddComponent<CampChibiChara>();
  Ref<CampChibiCharaRankPopup> popup;
  if (m_RankPopup) {
    const Ref<GameObject> copy = m_RankPopup->Clone(body->GetObject());
    // The template was switched off in OnCreate, so the copy is switched on explicitly; the same
    // goes for the shadow below.
    copy->SetActive(true);
    popup = copy->GetComponent<CampChibiCharaRankPopup>();
  }
  if (m_ChibiCharaShadow) {
    // A body without a shadow node gets no shadow.
    if (const Ref<GameObject> kage = body->GetAttachParent_Shadow()) {
      const Ref<GameObject> shadow = m_ChibiCharaShadow->Clone(kage);
      shadow->SetActive(true);
      Vec3 scale = shadow->GetTransform().LocalScale();
      // Small and large bodies get a shadow 7% narrower or 5% wider than the template, with the
      // height kept and the depth scale set to 1; other sizes keep the template's scale.
      if (body->CharaHeight() == ChibiCharaBase::SIZE_SMALL) scale = Vec3(scale.x * 0.93f, scale.y, 1);
      if (body->CharaHeight() == ChibiCharaBase::SIZE_LARGE) scale = Vec3(scale.x * 1.05f, scale.y, 1);
      shadow->GetTransform().SetLocalScale(scale);
    }
  }
  // No shadow is passed, even when one was cloned above: the clone hangs on the body's own shadow
  // node and moves with it.
  figure->Initialize(m_world.grid, m_world.figureCamera, representative, nullptr, popup);
  // The position in this list matters later: look-ups return the first match, and StepFigures
  // gives the later of two figures with equal weight the larger offset.
  m_ChibiCharaList.push_back(figure);

  // The collider sits on the same object as the CampChibiChara component, which is how
  // FigureUnderTouch gets from the tapped object to its figure.
  const Ref<BoxCollider> collider = object.AddComponent<BoxCollider>();
  collider->SetSize(TAP_AREA);
  collider->SetOffset(TAP_AREA_OFFSET);
  object.SetLayerRecursively(Layers::Index(FIGURE_LAYER));

  // A missing hook counts as not visiting here, whereas UpdateTouches allows a pickup only when
  // the hook is there and answers no.
  const bool visit = m_room.isVisit && m_room.isVisit();
  if (const ChibiCharaAnimationHolder* holder = body->GetAnimationHolder("b_body"); holder && !visit) {
    std::vector<std::string> names;
    for (const auto& clip : holder->GetAnimationClips()) {
      if (clip) names.push_back(clip->Name());
    }
    // Several clips can lie in the same bundle, so a path is noted once before the list is handed
    // over to be kept.
    std::vector<std::string> bundles;
    for (const std::string& bundle : ChibiCharaManager::GetAnimationAssetBundlePath(names)) {
      if (std::ranges::find(bundles, bundle) == bundles.end()) bundles.push_back(bundle);
    }
    if (m_room.keepMotionPacks) m_room.keepMotionPacks(std::to_string(body->ChibiCharaCode()), std::move(bundles));
  }
}

// These bodies do not become figures: they stay out of m_ChibiCharaList, so they are neither
// stepped nor found by GetUnit. They are handed over inactive, and the receiver has to switch them
// on.
void CampChibiCharaManager::CreateDisplayUnits(Shared<IAssetsBinder> binder,
                                               const ChibiCharaManager::DataContainer& container,
                                               Action<Ref<ChibiCharaBase>> callback) {
  m_ChibiCharaManager->GetChibiCharaBase(std::move(binder), container.ChibiCharaDatas(),
                                         container.ChibiCharaAnimations(), "Camp",
                                         Bind(this, [this, callback](const ChibiCharaManager::Figures& bodies) {
                                           for (const Ref<ChibiCharaBase>& body : bodies) {
                                             if (!body) continue;
                                             body->GetTransform().SetLocalPosition(Vec3(
                                                 FIGURE_SPACING * static_cast<float>(m_ChibiCharaList.size()), 0, 0));
                                             body->GetObject()->SetActive(false);
                                             if (callback) callback(body);
                                           }
                                         }));
}

Task CampChibiCharaManager::AppearEffect(Ref<ChibiCharaBase> body) { return m_Effects->Appear(std::move(body)); }

// Look-ups.

Ref<CampChibiChara> CampChibiCharaManager::GetUnit(int chibiCode) const {
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (figure && figure->ChibiCharaBaseData() && figure->ChibiCharaBaseData()->ChibiCharaCode() == chibiCode)
      return figure;
  }
  return nullptr;
}

Ref<CampChibiChara> CampChibiCharaManager::GetUnit(int x, int y) const {
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (figure && figure->GetNowCell() == Vec2(x, y)) return figure;
  }
  return nullptr;
}

// Looks at the cell a figure is heading for rather than the one it stands on, so that a walker can
// be found before it arrives.
Ref<CampChibiChara> CampChibiCharaManager::GetTargetingUnit(int x, int y) const {
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (figure && figure->GetTargetCell() == Vec2(x, y)) return figure;
  }
  return nullptr;
}

// The figure's object and cell states are reset while it still exists. The two remembered
// references are dropped before the object is destroyed, so that the next OnUpdate does not work
// on a removed figure.
void CampChibiCharaManager::RemoveUnit(int chibiCode) {
  const Ref<CampChibiChara> figure = GetUnit(chibiCode);
  if (!figure) return;
  figure->ResetObjectState();
  figure->ResetCellState();
  std::erase(m_ChibiCharaList, figure);
  if (m_AppealUnit == figure) m_AppealUnit = nullptr;
  if (m_PickingUpUnit == figure) m_PickingUpUnit = nullptr;
  figure->GetObject()->Destroy();
}

// The two branches mirror each other: a figure is active before ActionInit starts it, and is
// aborted before it is switched off.
void CampChibiCharaManager::SetVisible(bool visible) {
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (!figure) continue;
    if (visible) {
      figure->GetObject()->SetActive(true);
      figure->ActionInit();
    } else {
      figure->ActionAbort();
      figure->GetObject()->SetActive(false);
    }
  }
}

// Clears the cells from x to x + w - 1 and from y to y + h - 1; (3, 4, 2, 1) covers (3, 4) and (4,
// 4). A width or height of zero moves nobody.
void CampChibiCharaManager::EscapeFromCells(int x, int y, int w, int h) {
  Figures escaped;
  for (int i = x; i < x + w; ++i) {
    for (int j = y; j < y + h; ++j) {
      if (!m_world.isFigureOn || !m_world.isFigureOn(Vec2(i, j))) continue;
      // A figure standing on the cell comes first; failing that, the one walking towards it, since
      // it would arrive on a cell that is to be free.
      Ref<CampChibiChara> figure = GetUnit(i, j);
      if (!figure) figure = GetTargetingUnit(i, j);
      if (!figure) continue;
      figure->Escape2NearestPanel();
      escaped.push_back(figure);
    }
  }
  // The object states are reset in a pass of their own, after the last figure has left the area.
  for (const Ref<CampChibiChara>& figure : escaped) figure->ResetObjectState();
}

std::vector<Shared<CharacterData>> CampChibiCharaManager::GetCampCharacterDatas() const {
  std::vector<Shared<CharacterData>> list;
  for (const auto& [code, data] : m_CampCharacterDataDictionary) list.push_back(data);
  return list;
}

Shared<CharacterData> CampChibiCharaManager::GetCampCharacterData(const std::string& code) const {
  const auto found = m_CampCharacterDataDictionary.find(code);
  return found == m_CampCharacterDataDictionary.end() ? nullptr : found->second;
}

Shared<CharacterDTO> CampChibiCharaManager::GetCharacterDTO(const std::string& code) const {
  const auto data = GetCampCharacterData(code);
  return data ? data->CharacterDTO() : nullptr;
}

std::vector<Shared<ChibiCharaMasterDTO>> CampChibiCharaManager::GetChibiCharaMasterDTOs() const {
  std::vector<Shared<ChibiCharaMasterDTO>> list;
  for (const auto& [code, data] : m_CampCharacterDataDictionary) {
    // A character without a master is left out, but a master without a figure adds a null entry,
    // which is why GetChibiCharaMasterDTO tests its entries.
    if (const auto master = data->CharacterMasterDTO()) list.push_back(master->ChibiCharaMaster());
  }
  return list;
}

Shared<ChibiCharaMasterDTO> CampChibiCharaManager::GetChibiCharaMasterDTO(const std::string& code) const {
  for (const Shared<ChibiCharaMasterDTO>& chibi : GetChibiCharaMasterDTOs()) {
    if (chibi && chibi->CharacterMasterCode() == code) return chibi;
  }
  return nullptr;
}

// Keeps the order and the repeats of the codes but drops empty and unknown ones, so positions in
// the result need not match those in the input: {"a", "", "b"} gives two records.
std::vector<Shared<CharacterData>> CampChibiCharaManager::GetActiveCharacterDatas(
    const std::vector<std::string>& codes) const {
  std::vector<Shared<CharacterData>> list;
  for (const std::string& code : codes) {
    if (code.empty()) continue;
    if (const auto data = GetCampCharacterData(code)) list.push_back(data);
  }
  return list;
}

// Every frame.

void CampChibiCharaManager::OnUpdate() {
  // In states 0 and 1 the whole room rests: the figures are not even stepped. State 2 is the
  // choice of a receiver, 3 a receiver chosen, and other values, such as -1, leave the room to
  // ordinary touches.
  if (!m_ChibiCharaUpdate || m_IsGiftPresentState == 0 || m_IsGiftPresentState == 1) return;
  if (m_IsGiftPresentState == 2) {
    UpdateGiftTargetChoice();
  } else if (m_IsGiftPresentState == 3) {
    // The receiver was let go or removed, so the choice opens again. Whatever clears
    // m_PickingUpUnit in state 3 ends up here.
    if (!m_PickingUpUnit) SetGiftCheckState(2);
  } else {
    UpdateTouches();
  }
  StepFigures();
  // Comes after the stepping, because the popups hang on the figures and move with them.
  if (m_IsGiftPresentState == 2) KeepRankPopupsInSight();
  // The appeal has ended, by itself or by a tap on another figure. The wait starts anew from this
  // moment, so the next unprompted appeal is counted from the end of the last one.
  if (m_AppealUnit && !m_AppealUnit->IsAppeal()) {
    m_AppealUnit->SetIsTalking(false);
    m_AppealUnit->SetAppealEndAction({});
    m_AppealSWElapsed = 0;
    m_AppealSWStart = Time::Real();
    m_AppealUnit = nullptr;
  }
  if (m_PickingUpUnit && m_IsPickupMove && m_DropCell && m_DropCell->IsActiveSelf()) UpdateDropPanel();
}

// A drop clears the figure but not this flag, so for the rest of that frame's updates the carry
// still shows as going on; it falls here.
void CampChibiCharaManager::OnLateUpdate() {
  if (!m_PickingUpUnit) m_IsPickupMove = false;
}

void CampChibiCharaManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (figure) figure->StopVoice();
  }
}

Ref<CommonInput> CampChibiCharaManager::Touches() const {
  return m_world.camera.input ? m_world.camera.input() : nullptr;
}

Ref<GameObject> CampChibiCharaManager::NearestFreePanel(Vec3 at) const {
  return m_world.grid.nearestPanel ? m_world.grid.nearestPanel(at, true) : nullptr;
}

void CampChibiCharaManager::ShowGrid(bool show) {
  if (m_world.showGrid) m_world.showGrid(show);
}

// Null when nothing is under the finger or when the thing there is no figure, such as an object of
// the room.
Ref<CampChibiChara> CampChibiCharaManager::FigureUnderTouch() const {
  const Ref<GameObject> tapped = m_world.camera.tapped ? m_world.camera.tapped() : nullptr;
  return tapped ? tapped->GetComponent<CampChibiChara>() : nullptr;
}

// A receiver is chosen by a short press. While the finger is down the figure under it is only
// marked; letting go before m_HoldLimit confirms it, and a longer hold drops the mark.
void CampChibiCharaManager::UpdateGiftTargetChoice() {
  const Ref<CommonInput> input = Touches();
  if (!input) return;
  if (input->IsHold()) {
    if (!m_PickingUpUnit && m_UnitHoldTime < m_HoldLimit) {
      const Ref<CampChibiChara> figure = FigureUnderTouch();
      // The rank popup must be showing, so a figure whose popup is off cannot be chosen.
      if (figure && IsIdleOrWalking(*figure) && figure->RankPop() && figure->RankPop()->GetObject()->IsActiveSelf())
        m_PickingUpUnit = figure;
    } else if (m_PickingUpUnit && m_UnitHoldTime >= m_HoldLimit) {
      // The hold time goes on growing, so the condition above stays false and no figure is marked
      // again until the finger is lifted.
      m_PickingUpUnit = nullptr;
    }
    m_UnitHoldTime += Time::Delta();
    return;
  }
  if (m_PickingUpUnit) {
    const Shared<CharacterDTO> character =
        GetCharacterDTO(KeyOf(m_PickingUpUnit->ChibiCharaBaseData()->ChibiCharaCode()));
    // A character at its cap takes no gift: rank 9 of 10 is accepted, 10 of 10 is refused and the
    // mark is taken back.
    if (character && character->Rank() < character->RankCap()) {
      m_PickingUpUnit->SetIsGiftTarget(true);
      if (const auto audio = GameAudioManager::InstanceIfAny()) audio->PlaySe(GIFT_TARGET_SE);
      if (m_menus.changeGiftPage) {
        m_menus.changeGiftPage(3);
        if (m_menus.setupGiftCheck) m_menus.setupGiftCheck(m_PickingUpUnit, character);
      }
      // Set directly, so the state moves on even when no menu hook is there to turn the page.
      m_IsGiftPresentState = 3;
      if (IsTutorial() && m_room.giftTargetChosen) m_room.giftTargetChosen();
    } else {
      m_PickingUpUnit = nullptr;
    }
  }
  // Reached in frames without a hold, so that the next press counts from zero.
  m_UnitHoldTime = 0;
}

// A release is handled before a hold. Carrying needs a room that is known not to be a visit and no
// object in the player's hand; tapping a figure does not ask for either.
void CampChibiCharaManager::UpdateTouches() {
  const Ref<CommonInput> input = Touches();
  if (!input) return;
  if (input->IsRelease(0)) {
    OnReleased();
    m_UnitHoldTime = 0;
  } else if (input->IsHold() && !(m_room.isObjectInHand && m_room.isObjectInHand()) && m_room.isVisit &&
             !m_room.isVisit()) {
    if (!m_PickingUpUnit) {
      const Ref<CampChibiChara> figure = FigureUnderTouch();
      if (figure && !(m_world.camera.isPanning && m_world.camera.isPanning())) {
        // The time stops at the limit instead of being reset, so a figure that is busy when the
        // limit is reached is picked up as soon as it idles or walks, if the finger is still on
        // it.
        m_UnitHoldTime = std::min(m_UnitHoldTime + Time::Delta(), m_HoldLimit);
        if (m_UnitHoldTime >= m_HoldLimit && IsIdleOrWalking(*figure)) StartPickup(figure);
      } else {
        // Sliding off the figure or panning the camera starts the count over, so a drag across the
        // room does not pick anybody up.
        m_UnitHoldTime = 0;
      }
    } else {
      CarryPickedUp();
    }
  }
  CheckAppealTimer();
}

// Ends a carry if there is one, undoing what StartPickup switched on, and returns so that the drop
// does not count as a tap as well. Otherwise the release is a tap on the figure under it.
void CampChibiCharaManager::OnReleased() {
  if (m_PickingUpUnit) {
    const Ref<CommonInput> input = Touches();
    const Ref<GameObject> panel = input ? NearestFreePanel(input->GetReleasePosition_World()) : nullptr;
    // The cell is read from the name of the nearest free panel. With none free the start cell is
    // used, and without a grid the cell stays (0, 0).
    Vec2 cell{};
    if (panel)
      cell = CampFieldManager::ConvertCellID(panel->Name());
    else if (m_world.grid.startCell)
      cell = m_world.grid.startCell();
    m_PickingUpUnit->ActPickupEnd(static_cast<int>(cell.x), static_cast<int>(cell.y));
    ShowGrid(false);
    m_PickingUpUnit = nullptr;
    DropPanelActivate(false);
    if (m_MasterHand) m_MasterHand->EndPickup();
    if (m_room.maskTaps) m_room.maskTaps(false);
    return;
  }
  const Ref<CampChibiChara> figure = FigureUnderTouch();
  if (figure && figure->IsAppealEnable()) TapAppeal(figure);
}

// Makes the tapped figure the one that appeals. A running appeal is cut short first, even when it
// is the same figure's, which then starts over.
void CampChibiCharaManager::TapAppeal(const Ref<CampChibiChara>& figure) {
  if (m_AppealUnit && m_AppealUnit->CharaState() == CampChibiChara::ACT_APPEAL && m_AppealUnit->IsTalking()) {
    m_AppealUnit->FadeoutVoice();
    m_AppealUnit->SetIsAppeal(false);
  }
  m_AppealUnit = figure;
  figure->SetIsAppeal(true);
  for (const Ref<CampChibiChara>& other : m_ChibiCharaList) {
    if (!other || other == figure) continue;
    if (other->IsTalking()) other->FadeoutVoice();
    other->SetAppealEndAction({});
  }
  // A negative start switches the timer off while this appeal runs; OnUpdate starts it again when
  // the appeal is over.
  m_AppealSWStart = -1;
  m_AppealSWElapsed = 0;
  figure->ActAppeal(true, {});
  // Asked after ActAppeal, because only then is it known whether a line is being spoken.
  if (figure->IsTalking() && m_room.showSubtitles) m_room.showSubtitles(figure->ChibiCharaBaseData()->ChibiCharaCode());
}

void CampChibiCharaManager::StartPickup(const Ref<CampChibiChara>& figure) {
  m_PickingUpUnit = figure;
  // The pose comes back from the figure: 1 is the common one, and the hand is told so below.
  const int pattern = figure->ActPickupStart();
  ShowGrid(true);
  // The carry begins at the finger itself, so CarryPickedUp has no old position to glide in from.
  m_BeforePoickupPos = CommonInput::GetTapPosition_World(0);
  m_UnitHoldTime = 0;
  m_IsPickupMove = true;
  DropPanelActivate(true);
  if (m_MasterHand) m_MasterHand->StartPickup(figure, pattern == 1);
  // Tracked by the figure's number without leading zeros.
  if (m_room.trackPickup) m_room.trackPickup(fmt::format("chara_{}", figure->ChibiCharaBaseData()->ChibiCharaCode()));
  if (m_room.maskTaps) m_room.maskTaps(true);
}

void CampChibiCharaManager::CarryPickedUp() {
  const Vec3 touch = CommonInput::GetTapPosition_World(0);
  m_BeforePoickupPos += (touch - m_BeforePoickupPos) * CARRY_FOLLOW;
  // The blend above mixes in the depth of the touch as well, so the carried figure's depth is set
  // again each frame.
  m_BeforePoickupPos.z = CARRY_DEPTH;
  m_PickingUpUnit->GetTransform().SetLocalPosition(m_BeforePoickupPos);
}

// Lets a random figure appeal once the wait has passed. It does nothing while an appeal runs or
// while the start is negative, which means the timer is off.
void CampChibiCharaManager::CheckAppealTimer() {
  if (m_AppealUnit || m_AppealSWStart < 0) return;
  // The clock is in seconds and the limit in milliseconds: from 10.0 to 12.9 makes 2900 and waits
  // on, to 13.1 makes 3100 and goes ahead.
  if ((Time::Real() - m_AppealSWStart) * 1000 + m_AppealSWElapsed <= APPEAL_WAIT_MS) return;
  // A copy is shuffled, since the order of the real list decides the depth offsets in StepFigures.
  std::vector<Ref<CampChibiChara>> figures = m_ChibiCharaList;
  Random::Shuffle(figures);
  for (const Ref<CampChibiChara>& figure : figures) {
    if (!figure || !figure->GetObject()->IsActiveInHierarchy()) continue;
    // Skips a figure whose previous state was an appeal, so that it does not follow one with
    // another straight away.
    if (figure->CharaBeforeState() == CampChibiChara::ACT_APPEAL || !IsIdleOrWalking(*figure)) continue;
    m_AppealUnit = figure;
    figure->SetIsAppeal(true);
    break;
  }
  // Switched off whether or not a figure was found; StartAppealTimer or the end of an appeal sets
  // it going again.
  m_AppealSWStart = -1;
}

// Steps the figures, then spreads those of equal weight in depth. The weights run parallel to the
// list, so missing and inactive figures put in -1 to keep the indexes in line.
void CampChibiCharaManager::StepFigures() {
  std::vector<int> weights;
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (!figure) {
      weights.push_back(-1);
      continue;
    }
    figure->SetWeightOffset(0);
    if (figure->GetObject()->IsActiveInHierarchy()) {
      figure->ActionUpdate();
      weights.push_back(figure->CurrentWeight());
    } else {
      weights.push_back(-1);
    }
  }
  // Each figure raises the offset of the later ones with its weight: weights 5, 5, 5 end with
  // offsets 0, 1, 2. By the time a figure's depth is adjusted, the earlier ones have had their
  // turn and its offset is final.
  for (size_t i = 0; i < m_ChibiCharaList.size(); ++i) {
    if (!m_ChibiCharaList[i]) continue;
    for (size_t j = i + 1; j < m_ChibiCharaList.size(); ++j) {
      if (m_ChibiCharaList[j] && weights[j] == weights[i])
        m_ChibiCharaList[j]->SetWeightOffset(m_ChibiCharaList[j]->WeightOffset() + 1);
    }
    m_ChibiCharaList[i]->AdjustZPosition();
  }
}

void CampChibiCharaManager::StartAppealTimer() {
  m_AppealSWElapsed = 0;
  m_AppealSWStart = Time::Real();
}

void CampChibiCharaManager::DropPanelActivate(bool show) {
  if (m_DropCell) m_DropCell->SetActive(show);
}

// Marks the free panel nearest the finger, by the same search that OnReleased uses to place the
// figure. When no panel is free the marker stays where it was.
void CampChibiCharaManager::UpdateDropPanel() {
  const Ref<GameObject> panel = NearestFreePanel(CommonInput::GetTapPosition_World(0));
  if (!panel || !m_DropCell) return;
  Vec3 at = panel->GetTransform().WorldPosition();
  // One unit off the panel's depth, so that the marker and the panel do not lie in the same plane.
  at.z -= 1;
  m_DropCell->GetTransform().SetWorldPosition(at);
}

// Gifts.

bool CampChibiCharaManager::IsTutorial() const { return m_room.isTutorial && m_room.isTutorial(); }

// States 0 and 2 bring the room to a fresh start: objects are reset first, then the figures are
// aborted, started again and told to wait. -1 lifts that wait; other states just change the
// number.
void CampChibiCharaManager::SetGiftCheckState(int state) {
  m_IsGiftPresentState = state;
  if (state == 0 || state == 2) {
    if (m_room.resetObjects) m_room.resetObjects();
    for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
      if (!figure) continue;
      figure->ActionAbort();
      figure->ActionInit();
      figure->SetIsGiftTargetSelectWait(true);
    }
    // The lesson keeps the room still while the player picks the receiver: whoever stands beyond the edges of a
    // narrow screen, or under the panel at its foot, is brought where the player sees the whole of it.
    if (state == 2 && IsTutorial()) BringFiguresIntoSight();
  } else if (state == -1) {
    for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
      if (figure) figure->SetIsGiftTargetSelectWait(false);
    }
  }
}

void CampChibiCharaManager::BringFiguresIntoSight() {
  const Ref<Camera> camera = m_world.camera.main ? m_world.camera.main() : nullptr;
  if (!camera) return;
  const Vec2 screen = Screen::Size();
  const auto inSight = [&](const CampChibiChara& figure) {
    const Vec3 feet = figure.GetTransform().WorldPosition();
    // Two opposite corners bound the upright tap box. On a screen 1000 high both must lie between
    // 200 and 1000, as the lowest fifth counts as covered.
    for (const Vec2& corner : {-TAP_AREA * 0.5f, TAP_AREA * 0.5f}) {
      const Vec3 at = camera->WorldToScreenPoint(feet + Vec3(TAP_AREA_OFFSET + corner, 0));
      if (at.x < 0 || at.x > screen.x || at.y < screen.y * RECEIVER_PANEL_SHARE || at.y > screen.y) return false;
    }
    return true;
  };
  // On a screen of 1000 by 2000 this is the point (500, 760). It is a goal rather than the final
  // spot, because StandNear looks for the free panel nearest to it.
  const Vec3 place = camera->ScreenToWorldPoint(Vec3(screen * RECEIVER_PLACE, 0));
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (figure && !inSight(*figure)) figure->StandNear(Vec3(place.x, place.y, 0));
  }
}

void CampChibiCharaManager::GiftPageChanged(int page) {
  if (page < 0) {
    SetPickupUnit(nullptr);
    SetGiftCheckState(-1);
  } else if (page == 2 && m_PickingUpUnit) {
    // Back to the choice of the receiver: the one chosen is let go.
    m_PickingUpUnit->SetIsGiftTarget(false);
    // The state is left at 3: OnUpdate finds no receiver there and goes back to 2 by itself, which
    // also restarts the figures.
    SetPickupUnit(nullptr);
  } else if (page <= 3) {
    // Later pages, such as the 4 and 5 that ReceiveGift turns to, leave the state as it is.
    SetGiftCheckState(page);
  }
}

void CampChibiCharaManager::ShowRankPopups(bool show) {
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (!figure || !figure->RankPop()) continue;
    figure->RankPop()->SetActive(show);
    if (!show || !figure->ChibiCharaBaseData()) continue;
    if (const auto character = GetCharacterDTO(KeyOf(figure->ChibiCharaBaseData()->ChibiCharaCode())))
      figure->RankPop()->Setup(*character);
  }
  // Placed at once, so the popups do not wait for the next OnUpdate, which keeps them below the
  // edge only in state 2.
  if (show) KeepRankPopupsInSight();
}

void CampChibiCharaManager::KeepRankPopupsInSight() {
  const Ref<Camera> camera = m_world.camera.main ? m_world.camera.main() : nullptr;
  if (!camera || !m_room.shownTop) return;
  const float top = m_room.shownTop();
  for (const Ref<CampChibiChara>& figure : m_ChibiCharaList) {
    if (figure && figure->RankPop() && figure->RankPop()->GetObject()->IsActiveSelf())
      figure->RankPop()->KeepBelow(top, *camera);
  }
}

void CampChibiCharaManager::AddGift(const std::string& itemCode, int count, Action<> reactionEnded) {
  if (!m_PickingUpUnit || !m_room.requestRankUp) return;
  m_CurrentGiftCharacterDto = GetCharacterDTO(KeyOf(m_PickingUpUnit->ChibiCharaBaseData()->ChibiCharaCode()));
  if (!m_CurrentGiftCharacterDto) return;
  // Noted before the gift is sent, because the reply brings a new character record; the comparison
  // with this value tells whether the rank rose.
  m_CharacterRank_Before = m_CurrentGiftCharacterDto->Rank();
  m_GiftItemCode = itemCode;
  // In the tutorial the gift goes to the server as a step of the lesson, which hands the rewards back here.
  if (IsTutorial()) {
    if (m_room.giftGiven) m_room.giftGiven();
    return;
  }
  m_room.requestRankUp(m_CurrentGiftCharacterDto->Id(), itemCode, count,
                       Bind(this, [this, count, reactionEnded](const Shared<CharacterRankupRewardsDTO>& rewards) {
                         ReceiveGift(rewards, count, reactionEnded);
                       }));
}

// Takes the gift from the player's stock, applies the rewards and, once their packs are loaded,
// plays the reaction.
void CampChibiCharaManager::ReceiveGift(const Shared<CharacterRankupRewardsDTO>& rewards, int count,
                                        Action<> reactionEnded) {
  if (m_menus.useGift) m_menus.useGift(m_GiftItemCode, count);
  SetupChibiCharaRankupReward(rewards, count, Bind(this, [this, reactionEnded] {
                                // The loading takes time, and the receiver may have been let go or
                                // removed meanwhile.
                                if (!m_PickingUpUnit) return;
                                m_PickingUpUnit->SetIsGiftTarget(false);
                                if (m_menus.changeGiftPage) m_menus.changeGiftPage(4);
                                // The receiver must stay in m_PickingUpUnit until the reaction
                                // ends, for in state 3 OnUpdate would otherwise reopen the choice.
                                // That is why it is cleared together with the return to state -1.
                                m_PickingUpUnit->ActGiftReaction(Bind(this, [this, reactionEnded] {
                                  m_PickingUpUnit = nullptr;
                                  SetGiftCheckState(-1);
                                  if (m_menus.changeGiftPage) m_menus.changeGiftPage(5);
                                  if (IsTutorial() && m_room.reactionSeen) m_room.reactionSeen();
                                  if (reactionEnded) reactionEnded();
                                }));
                              }));
}

// Applies a gift's rewards to the records and menus, then loads their pictures. The early exits
// call done as well, so the caller's reaction goes ahead even without rewards.
void CampChibiCharaManager::SetupChibiCharaRankupReward(const Shared<CharacterRankupRewardsDTO>& rewards, int,
                                                        Action<> done) {
  m_CharacterRankUpRewards = rewards;
  if (!rewards || !m_CurrentGiftCharacterDto) {
    if (done) done();
    return;
  }
  const std::string code = m_CurrentGiftCharacterDto->CharacterMaster()->Code();
  if (m_room.updateRoomVoices) m_room.updateRoomVoices(code, rewards->m_VoiceMasterCodes);
  if (const auto data = GetCampCharacterData(code)) data->UpdateCharacterData(rewards->m_Character);
  if (m_menus.updateCard) m_menus.updateCard(code, rewards->m_Character);
  // The effect needs a changed rank, 4 to 5 for example; a gift that leaves the rank as it was
  // passes without it.
  if (rewards->m_Character && rewards->m_Character->Rank() != m_CharacterRank_Before && m_PickingUpUnit)
    m_Effects->RankUp(m_PickingUpUnit->GetObject());
  // The rewards' pictures, before the result shows them; a new figure costume may be worn from now on.
  std::vector<std::string> packs;
  for (const auto& content : rewards->m_RankUpRewardContents) {
    if (!content) continue;
    for (const Shared<RewardDTO>& reward : content->m_RewardContentDto) {
      if (!reward) continue;
      if (reward->MasterType() == RewardDTO::Type::COSTUME) {
        const auto costume = reward->Reward() ? reward->Reward().As<CostumeMasterDTO>() : nullptr;
        // The costume goes to the character it is made for, found by the costume's own code, which
        // need not be the receiver.
        const auto data = costume ? GetCampCharacterData(costume->CharacterMasterCode()) : nullptr;
        if (data) data->AddAvailableCostumeMasterDTO(costume);
      }
      packs.push_back(reward->AssetName());
    }
  }
  // A situation card's panel shows the card's own picture, which its pack holds, rather than its reward icon.
  for (const auto& content : rewards->m_SituationRewardContents) {
    if (!content) continue;
    for (const Shared<RewardDTO>& reward : content->m_RewardContentDto) {
      if (!reward || reward->MasterType() != RewardDTO::Type::SIUATION_CARD || !reward->Reward()) continue;
      if (const auto card = reward->Reward().As<SituationCardMasterDTO>()) packs.push_back(card->AssetBundleName());
    }
  }
  // With no loader there is nothing to wait for, so done runs at once; otherwise it is handed to
  // the loader along with the packs.
  if (!m_room.loadPacks) {
    if (done) done();
    return;
  }
  m_room.loadPacks(packs, std::move(done));
}

}  // namespace tunora
