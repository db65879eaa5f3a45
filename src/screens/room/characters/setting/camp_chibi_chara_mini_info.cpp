/*
 * Keeps one character's card: the record, the picture and the marks that decide which frames show.
 * Setup takes the record through UpdateInfo and then loads the picture through ShowIcon, which
 * CostumeChange uses as well. The setters of the remove and selected marks change only flags, and
 * the frames follow at the next UpdateStatusFrame, whereas SetBatchSelectFrameActive changes its
 * frame at once.
 */
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"

#include "engine/format/strings.h"
#include "engine/input/cover.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/chibi/chibi_chara_icon.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

// "costume_abc_01" becomes "myspace_chibichara_abc_01".
std::string ChibiIconName(const std::string& costumeCode) {
  return "myspace_chibichara_" + ReplaceAll(costumeCode, "costume_", "");
}

// Removes one child only, so the node must hold no more than one picture at a time.
void DestroyFirstChild(const Ref<GameObject>& node) {
  if (node && node->ChildCount() > 0) node->Child(0).Destroy();
}

}  // namespace

DESCRIBE(CampChibiCharaMiniInfo) {
  REQUIRED_FIELDS(m_SelectFrames, m_RemoveFrame, m_SelectedFrame, m_BatchSelectFrame, m_BatchSelectIndex,
                  m_ChibiCharaRank, m_IconNode);
  // A card may do without the gauge, so SetTrustGaugeValue checks for it.
  FIELDS(m_TrustGauge, m_SchoolLabel, m_ContentButton);
  ACTIONS(OnTap);
}

void CampChibiCharaMiniInfo::Setup(const Shared<CampChibiCharaManager::CampCharacterData>& data,
                                   const Ref<UIIconBuilder>& icons, Action<> done) {
  if (!data || !data->CharacterDTO()) {
    // Nothing to show; the set-up still counts it as loaded.
    if (done) done();
    return;
  }
  UpdateInfo(data->CharacterDTO());
  ShowIcon(icons, ChibiIconName(data->GetCurrentCostumeCode()), std::move(done));
}

// The old picture and the name change at once, but the texture and the costume flag only when a
// picture with a texture arrives. `done` is called without a builder too, so a caller that waits
// for it can go on.
void CampChibiCharaMiniInfo::ShowIcon(const Ref<UIIconBuilder>& icons, const std::string& iconName, Action<> done) {
  DestroyFirstChild(m_IconNode);
  // Stored even when no picture can be made, because the detail popups derive the name of the
  // large picture from it.
  m_IconName = iconName;
  if (!icons) {
    if (done) done();
    return;
  }
  const Ref<UIIcon> made =
      icons->CreateChibiChara(m_IconNode, iconName, Bind(this, [this, done](const Ref<UIIcon>& icon) {
                                const auto chibi = icon ? icon->Owner().GetComponent<ChibiCharaIcon>() : nullptr;
                                // The callback may bring no icon, or one without a chibi picture
                                // or texture; `done` still runs after it.
                                if (chibi && chibi->GetTexture()) {
                                  m_ChibiCharaTexture = chibi->GetTexture();
                                  m_CostumeChangeEnable = true;
                                }
                                if (done) done();
                              }));
  // A tap on the picture is a tap on the card.
  if (made) made->SetOnClick(Bind(this, &Self::OnTap));
}

// The remove, selected and batch marks and the tap action stay behind with the list's card, so a
// change of marks has to go to that card and not to the copy.
void CampChibiCharaMiniInfo::CopyFrom(const CampChibiCharaMiniInfo& card) {
  m_CharacterDTO = card.m_CharacterDTO;
  m_ChibiCharaTexture = card.m_ChibiCharaTexture;
  m_IconName = card.m_IconName;
  m_CostumeChangeEnable = card.m_CostumeChangeEnable;
  UpdateInfo(m_CharacterDTO);
  // Hides the node of the frames as a whole, whatever the single frames are set to.
  m_SelectFrames->SetActive(false);
  // The slot's own buttons lie under its copy, which takes no taps.
  for (const auto& area : Owner().GetComponentsInChildren<HitArea>(Search::IncludeInactive)) area->SetEnabled(false);
}

// A null record leaves the card as it was. CopyFrom passes the card's own record, just to refresh
// the rank and the gauge.
void CampChibiCharaMiniInfo::UpdateInfo(const Shared<tunora::CharacterDTO>& character) {
  if (!character) return;
  m_CharacterDTO = character;
  m_ChibiCharaRank->SetText(std::to_string(character->Rank()));
  SetTrustGaugeValue();
}

void CampChibiCharaMiniInfo::SetTrustGaugeValue() {
  if (!m_TrustGauge || !m_CharacterDTO) return;
  const tunora::CharacterDTO& character = *m_CharacterDTO;
  // Full is the default, for a character at the rank cap or with no experience to gain for a next
  // rank. Below the cap, 50 of 200 gives 0.25, and a negative value is held at 0.
  float ratio = 1;
  if (character.Rank() < character.RankCap() && character.NextRankExp() >= 1)
    ratio = std::max(0.f, static_cast<float>(character.RankExp()) / static_cast<float>(character.NextRankExp()));
  m_TrustGauge->GetTransform().SetLocalScale(Vec3(ratio, 1, 1));
}

void CampChibiCharaMiniInfo::CostumeChange(const Ref<UIIconBuilder>& icons, const std::string& costumeCode,
                                           Action<> callback) {
  ShowIcon(icons, ChibiIconName(costumeCode), std::move(callback));
}

// The remove frame wins: a card with both marks, the figure of the slot being edited, shows that
// frame alone.
void CampChibiCharaMiniInfo::UpdateStatusFrame() {
  m_RemoveFrame->SetActive(m_IsRemoveChara);
  m_SelectedFrame->SetActive(m_IsSelectedChara && !m_IsRemoveChara);
}

// Numbers count from 1 and the index from 0, so number 3 gives index 2. Unmarking leaves the index
// as it was; as a batch slot it counts only while the batch mark is set.
void CampChibiCharaMiniInfo::SetBatchSelectFrameActive(int number) {
  m_IsBatchSelectedChara = number >= 1;
  m_BatchSelectFrame->SetActive(m_IsBatchSelectedChara);
  if (!m_IsBatchSelectedChara) return;
  m_SelectedIndex = number - 1;
  m_BatchSelectIndex->SetText(std::to_string(number));
}

void CampChibiCharaMiniInfo::OnTap() {
  // The card passes itself, so one action can serve the whole list.
  if (m_OnTap) m_OnTap(this);
}

std::string CampChibiCharaMiniInfo::CharacterName() const {
  const auto master = CharacterMasterDTO();
  return master ? master->Name() : "";
}

std::string CampChibiCharaMiniInfo::SchoolName() const {
  const auto master = CharacterMasterDTO();
  // A character without a school gives an empty text, as does a card without a record.
  return master && master->SchoolMaster() ? master->SchoolMaster()->Name() : "";
}

std::string CampChibiCharaMiniInfo::CharacterCode() const {
  const auto master = CharacterMasterDTO();
  return master ? master->Code() : "";
}

// Null for a card without a record; the getters for name, school and code turn that into an empty
// text, so their callers need no check.
Shared<CharacterMasterDTO> CampChibiCharaMiniInfo::CharacterMasterDTO() const {
  return m_CharacterDTO ? m_CharacterDTO->CharacterMaster() : nullptr;
}

}  // namespace tunora
