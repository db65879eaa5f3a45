/*
 * Implements the panels that open over a character's page: the profile, an info pop-up, the
 * voices, the costumes and the ranks with their rewards. The page calls a panel's SetData, which
 * fills it and makes it active; activation in turn starts the slide or pop-up of the lists. Voice,
 * costume and rank rows are cloned from a template and kept for later openings. Voice and costume
 * icons clear their new marks by a request and report the player's choice to the page through view
 * events.
 */
#include "screens/characters/detail/character_detail_panels.h"
#include "engine/format/format.h"

#include "engine/graphics/raw_image.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se.h"
#include "proxies/character/character_proxy.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/collection/collection_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_detail_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_profile_master_dto.h"
#include "records/character/character_rank_master_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/ranking/rank_detail_dto.h"
#include "records/reward/reward_dto.h"
#include "records/system/voice_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/collection_icons.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/widgets/voice_subtitle_panel.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(CharacterDetailProfile) {
  REQUIRED_FIELDS(m_PopUp, m_ScrollView, m_CharaName, m_CharacterVoiceActor, m_SchoolName, m_SchoolClass, m_Committee,
                  m_PrimarySchool, m_FavoriteSpot, m_Height, m_Weight, m_FootSize, m_DominantArm, m_Sigth, m_Birthday,
                  m_BloodType, m_Family, m_PocketMoney, m_Motto, m_DailyWork, m_Hobby, m_Skill, m_Food, m_Color, m_Book,
                  m_Music, m_Weak, m_PlayStyle, m_SignatureMove, m_MirdalMemo);
  FIELDS(m_SchoolImage);
  ACTIONS(onClose);
}
DESCRIBE(CharacterDetailPopUp) {
  REQUIRED_FIELDS(m_PopUp, m_Title, m_ItemName, m_Description);
  ACTIONS(onClose);
}
DESCRIBE(CharacterDetailVoiceIcon) {
  REQUIRED_FIELDS(m_Icon, m_VoiceName, m_CharacterDetailPopUp, m_LockObj, m_SubtitlePanel);
  ACTIONS(onclick);
}
DESCRIBE(CharacterDetailVoiceList) { REQUIRED_FIELDS(m_Content, m_VoiceIcon, m_Slide, m_CharaName, m_CharaTex); }
DESCRIBE(CharacterDetailCostumeIcon) {
  REQUIRED_FIELDS(m_Icon, m_CostumeName, m_CharacterDetailPopUp, m_LockCover);
  ACTIONS(onClick);
}
DESCRIBE(CharacterDetailCostumeList) { REQUIRED_FIELDS(m_Content, m_CostumeIcon, m_Slide); }
DESCRIBE(CharacterRankListIcon) {
  FIELDS(m_RankIcon, m_RankCardName, m_RankBonus, m_RewardIcon, m_RewardText, m_RewardUnlock, m_RewardRank, m_Mask);
}
DESCRIBE(CharacterRankList) {
  REQUIRED_FIELDS(m_PopUp, m_RebirthRank, m_RankList, m_RankContent, m_RankListIcon, m_RewardList, m_RewardContent,
                  m_RewardListIcon, m_RankButtonOn, m_RankButtonOff, m_RewardButtonOn, m_RewardButtonOff,
                  m_RankScrollRect, m_RewardScrollRect);
  FIELDS(m_RankEmpty);
  ACTIONS(onRankList, onRewardList, onClose);
}

namespace {

/// The school of this type has no name of its own.
constexpr int NAMELESS_SCHOOL = 10;
/// In seconds.
constexpr float LIST_SCROLL_DELAY = 0.15f;

// Clones a template under `parent`. The copy is made active because the template may be inactive,
// and its scale is set back to 1 after it has gained its parent.
template <class T>
Ref<T> AddRow(const Ref<T>& source, const Ref<GameObject>& parent) {
  const Ref<T> row = Clone(source, parent);
  row->SetActive(true);
  row->GetTransform().SetLocalScale(Vec3(1));
  return row;
}

std::string RarityName(CardMasterDTO::RarityEnum rarity) {
  switch (rarity) {
    case CardMasterDTO::RarityEnum::N: return "N";
    case CardMasterDTO::RarityEnum::R: return "R";
    case CardMasterDTO::RarityEnum::SR: return "SR";
    case CardMasterDTO::RarityEnum::SSR: return "SSR";
  }
  // Reached only by a value outside the listed rarities, which then shows no name.
  return "";
}

void DestroyChildren(const Ref<GameObject>& parent) {
  for (const Ref<GameObject>& child : parent->Children()) child->Destroy();
}

}  // namespace

// The profile

void CharacterDetailProfile::SetData(const Shared<CharacterProfileMasterDTO>& profile,
                                     const Shared<CharacterMasterDTO>& character) {
  const Shared<SchoolMasterDTO>& school = character->SchoolMaster();
  // The pictures are told apart by object name: the one named like the school's code is shown.
  // Without a school all are hidden.
  for (const Ref<GameObject>& picture : m_SchoolImage) picture->SetActive(school && picture->Name() == school->Code());

  m_CharaName->SetText(character->Name());
  m_CharacterVoiceActor->SetText("C.V. " + character->VoiceActorName());
  // No school leaves the label blank, type 10 gives ---, and other types give the school's name.
  m_SchoolName->SetText(!school ? "" : school->SchoolType() == NAMELESS_SCHOOL ? "---" : school->Name());
  // Takes a pointer to a getter, so that the labels filled through it share one fallback: --- when
  // the character has no profile.
  const auto field = [&](const std::string& (CharacterProfileMasterDTO::*value)() const) {
    return profile ? ((*profile).*value)() : std::string("---");
  };
  m_SchoolClass->SetText(field(&CharacterProfileMasterDTO::SchoolClass));
  m_Committee->SetText(field(&CharacterProfileMasterDTO::Committee));
  m_PrimarySchool->SetText(field(&CharacterProfileMasterDTO::ElementarySchoolName));
  m_FavoriteSpot->SetText(field(&CharacterProfileMasterDTO::FavoriteSchoolSpot));
  m_Height->SetText(field(&CharacterProfileMasterDTO::Height));
  m_Weight->SetText(field(&CharacterProfileMasterDTO::Weight));
  m_FootSize->SetText(field(&CharacterProfileMasterDTO::FootSize));
  m_DominantArm->SetText(field(&CharacterProfileMasterDTO::DominantHand));
  m_Sigth->SetText(field(&CharacterProfileMasterDTO::Eyesight));
  // Built apart from `field`, as the text joins the month, the day and the constellation.
  m_Birthday->SetText(profile ? GetText("character_detail_profile/birthday", profile->BirthMonth(), profile->BirthDay(),
                                        profile->Constellation())
                              : "---");
  m_BloodType->SetText(field(&CharacterProfileMasterDTO::BloodType));
  m_Family->SetText(field(&CharacterProfileMasterDTO::Family));
  m_PocketMoney->SetText(field(&CharacterProfileMasterDTO::UsagePocketMoney));
  m_Motto->SetText(field(&CharacterProfileMasterDTO::Motto));
  m_DailyWork->SetText(field(&CharacterProfileMasterDTO::DailyRoutine));
  m_Hobby->SetText(field(&CharacterProfileMasterDTO::Hobby));
  m_Skill->SetText(field(&CharacterProfileMasterDTO::SkillExceptTennis));
  m_Food->SetText(field(&CharacterProfileMasterDTO::FavoriteFood));
  m_Color->SetText(field(&CharacterProfileMasterDTO::FavoriteColor));
  m_Book->SetText(field(&CharacterProfileMasterDTO::FavoriteBook));
  m_Music->SetText(field(&CharacterProfileMasterDTO::FavoriteMusic));
  m_Weak->SetText(field(&CharacterProfileMasterDTO::WeakPoint));
  m_PlayStyle->SetText(field(&CharacterProfileMasterDTO::PlayingStyle));
  m_SignatureMove->SetText(field(&CharacterProfileMasterDTO::Specialty));
  m_MirdalMemo->SetText(field(&CharacterProfileMasterDTO::MirdalMemo));

  // The scroll view is hidden while the pop-up opens and comes back in its callback. The panel has
  // to be active before onOpen is called on its pop-up.
  m_ScrollView->SetActive(false);
  SetActive(true);
  m_PopUp->onOpen(Bind(this, [this] { m_ScrollView->SetActive(true); }));
}

void CharacterDetailProfile::onClose() {
  PlaySe(SE::COM_CANCEL);
  // The panel is switched off in the callback, so that it stays visible while the pop-up closes.
  m_PopUp->onClose(Bind(this, [this] {
    SetActive(false);
    m_ScrollView->SetActive(false);
  }));
}

// The info pop-up

void CharacterDetailPopUp::SetData(const std::string& title, const std::string& itemName,
                                   const std::string& description) {
  m_Title->SetText(title);
  m_ItemName->SetText(itemName);
  m_Description->SetText(description);
  // Shown only after the labels are set, so the text of the item before does not appear.
  SetActive(true);
  m_PopUp->onOpen();
}

void CharacterDetailPopUp::onClose() {
  PlaySe(SE::COM_CANCEL);
  m_PopUp->onClose(Bind(this, [this] { SetActive(false); }));
}

// The voices

void CharacterDetailVoiceIcon::SetData(const std::string& cueSheet, const Shared<VoiceMasterDTO>& voice, bool isNew,
                                       bool isLock) {
  m_VoiceMaster = voice;
  m_New = isNew;
  m_Lock = isLock;
  // Holds the cue sheet and not the voice's own code. onclick plays the master's file name out of
  // this sheet.
  m_VoiceCode = cueSheet;
  m_LockObj->SetActive(isLock);
  m_VoiceIcon = IconBuilder()->CreateVoice(m_Icon, voice, isNew, false);
  m_VoiceName->SetText(voice->Name());
}

void CharacterDetailVoiceIcon::onclick() {
  // A locked voice explains how it is unlocked and stops there: nothing plays and the page
  // receives no event.
  if (m_Lock) {
    m_CharacterDetailPopUp->SetData(GetText("character_detail_voice_icon/popup_title"), m_VoiceMaster->Name(),
                                    m_VoiceMaster->UnlockDescription());
    return;
  }
  StopVoice();
  m_VoiceIcon->VoiceOn();
  // The icon was switched on just before and goes off again in the callback of the playback.
  PlayVoice(m_VoiceCode, m_VoiceMaster->FileName(), Bind(this, [this] { m_VoiceIcon->VoiceOff(); }));
  m_SubtitlePanel->SetActive(true);
  m_SubtitlePanel->SetData("", m_VoiceMaster->Words());
  // The voice plays without waiting for this request. m_IsRemovingNew keeps further taps from
  // sending a second one while the first is under way.
  if (m_New && !m_IsRemovingNew) StartTask(RemoveNewMark());
  // Sent after VoiceOn. The page's handler switches off the icon of an earlier, different voice.
  DispatchViewEvent(VOICE_SELECTED, m_VoiceIcon);
}

Task CharacterDetailVoiceIcon::RemoveNewMark() {
  m_IsRemovingNew = true;
  const LoadingViewHold loading = HoldLoadingView();
  const bool removed = co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
      RemoveNewMarkDTO::Category::VoiceMaster, m_VoiceMaster->Code(), GetProxy<UserProxy>().LoginInfo());
  // Reset before the result is looked at, so after a failure the mark remains and the next tap can
  // ask again.
  m_IsRemovingNew = false;
  if (!removed) co_return;
  m_VoiceIcon->NewOff();
  m_New = false;
}

void CharacterDetailVoiceList::OnEnable() {
  Super::OnEnable();
  // Runs at each activation, so the list slides in again even when SetData finds its rows already
  // built.
  m_Slide->onRightIn();
}

void CharacterDetailVoiceList::SetData(const Shared<CharacterDetailDTO>& detail) {
  SetActive(true);
  // The rows are built once for the life of this panel. Later openings only show them, and their
  // new marks change through the icons themselves.
  if (m_InitFlag) return;
  CharacterProxy& proxy = GetProxy<CharacterProxy>();
  const Shared<CharacterMasterDTO>& master = proxy.SelectCharacter()->CharacterMaster();
  master->UpdateVoiceMasters(proxy.MasterFinder());
  // A copy, so the sort leaves the order in the master untouched.
  std::vector<Shared<VoiceMasterDTO>> voices = master->AllVoiceMasters();
  std::ranges::sort(voices, {}, &VoiceMasterDTO::OrderIndex);
  const int64_t now = proxy.ServerTime();
  for (const auto& voice : voices) {
    // Voices that cannot be obtained, or have not appeared by server time, get no row at all, not
    // even a locked one.
    if (!voice->IsGettable() || !voice->IsAppeared(now)) continue;
    const bool isUnlocked = detail->IsUnlockedVoice(voice->Code());
    AddRow(m_VoiceIcon, m_Content)
        ->SetData(master->VoiceCode(), voice, isUnlocked && detail->IsNewVoice(voice->Code()), !isUnlocked);
  }
  m_CharaName->SetText(master->Name());
  // The picture is set whenever its load ends; the rows do not wait for it.
  LoadAssetAsync<Texture>(master->CharacterVoiceBgTextureName(), Bind(this, [this](Shared<Texture> texture) {
                            m_CharaTex->SetTexture(nullptr);
                            m_CharaTex->SetTexture(std::move(texture));
                          }));
  m_InitFlag = true;
}

void CharacterDetailVoiceList::onClose() {
  // Going inactive after the slide is what makes the next SetData trigger OnEnable, and with it
  // the slide in.
  m_Slide->onRightOut(Bind(this, [this] { SetActive(false); }));
}

// The costumes

void CharacterDetailCostumeIcon::SetData(const Shared<CostumeMasterDTO>& costume, bool isNew, bool isLock) {
  m_CostumeName->SetText(costume->Name());
  m_CostumeIcon = IconBuilder()->CreateCostume(m_Icon, costume, isNew, false);
  m_CostumeMasterDTO = costume;
  m_New = isNew;
  m_Lock = isLock;
  m_LockCover->SetActive(isLock);
}

void CharacterDetailCostumeIcon::onClick() {
  PlaySe(SE::COM_OK);
  // A locked costume shows how it is unlocked. One without a new mark is changed to at once. One
  // with the mark has it removed first and is changed to afterwards; tapping again during that
  // request only plays the sound.
  if (m_Lock) {
    m_CharacterDetailPopUp->SetData(GetText("character_detail_costume_icon/popup_title"), m_CostumeMasterDTO->Name(),
                                    m_CostumeMasterDTO->UnlockDescription());
  } else if (!m_New) {
    DispatchViewEvent(CHANGE_COSTUME, m_CostumeMasterDTO);
  } else if (!m_IsRemovingNew) {
    StartTask(RemoveNewMarkAndChange());
  }
}

Task CharacterDetailCostumeIcon::RemoveNewMarkAndChange() {
  m_IsRemovingNew = true;
  LoadingViewHold loading = HoldLoadingView();
  const bool removed = co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
      RemoveNewMarkDTO::Category::CostumeMaster, m_CostumeMasterDTO->Code(), GetProxy<UserProxy>().LoginInfo());
  m_IsRemovingNew = false;
  // A failed request leaves both the worn costume and the mark as they were.
  if (!removed) co_return;
  // The hold is released after the event, so the loading view stays up until the page's handler
  // has returned.
  DispatchViewEvent(CHANGE_COSTUME, m_CostumeMasterDTO);
  loading.Release();
  m_CostumeIcon->NewOff();
  m_New = false;
}

bool CharacterDetailCostumeList::IsListed(const CostumeMasterDTO& costume, const CharacterDetailDTO& detail,
                                          int64_t serverTime) {
  // An unlocked costume is listed at any time. A locked one needs server time to lie in both
  // terms: inside the release term but outside the introduction term, it is left out.
  return detail.IsUnlockedCostume(costume.Code()) ||
         (costume.IsReleaseTerm(serverTime) && costume.IsIntroduceTerm(serverTime));
}

void CharacterDetailCostumeList::OnEnable() {
  Super::OnEnable();
  m_Slide->onRightIn();
}

void CharacterDetailCostumeList::SetData(const Shared<CharacterDetailDTO>& detail, int64_t serverTime) {
  SetActive(true);
  if (m_InitFlag) return;
  // Set before Build starts, because Build waits for packs, and a second opening during that wait
  // must not add the rows twice.
  m_InitFlag = true;
  StartTask(Build(detail, serverTime));
}

// The details are passed by value, so the task keeps them alive over its waits.
Task CharacterDetailCostumeList::Build(Shared<CharacterDetailDTO> detail, int64_t serverTime) {
  const std::string& character = GetProxy<CharacterProxy>().SelectCharacter()->CharacterMaster()->Code();
  const std::vector<Shared<CostumeMasterDTO>> costumes = GetProxy<CostumeProxy>().GetLive2DCostumes(character);
  PackPaths icons;
  // Loads the icons of all the costumes found, including those that IsListed turns away below.
  for (const auto& costume : costumes) icons.push_back(costume->IconAssetBundlelName());
  {
    // The hold covers the preload alone and ends before the rows are made.
    const LoadingViewHold loading = HoldLoadingView();
    co_await RequestPreload(icons);
  }
  for (const auto& costume : costumes) {
    if (!IsListed(*costume, *detail, serverTime)) continue;
    const bool isUnlocked = detail->IsUnlockedCostume(costume->Code());
    AddRow(m_CostumeIcon, m_Content)
        ->SetData(costume, isUnlocked && detail->IsNewCostume(costume->Code()), !isUnlocked);
  }
}

void CharacterDetailCostumeList::onClose() {
  m_Slide->onRightOut(Bind(this, [this] { SetActive(false); }));
}

// The ranks

void CharacterRankListIcon::RankSetData(const Shared<RankDetailDTO>& detail) {
  const Shared<CardMasterDTO>& card = detail->CardMaster();
  m_RankCardName->SetText(RarityName(card->Rarity()) + "\n" + card->Title());
  IconBuilder()->CreateCardS(m_RankIcon, detail->IsAwake(), card, detail->LimitBreak());
  // A gain of 3 with a maximum of 10 reads +3/+10.
  m_RankBonus->SetText(Format("+{0}/+{1}", detail->CurrentGain(), detail->MaxGain()));
}

void CharacterRankListIcon::RewardSetData(const Shared<CharacterRankRewardDTO>& reward, int currentRank) {
  IconBuilder()->CreateIconS(m_RewardIcon, reward->Reward(), -1);
  m_RewardText->SetText(reward->Reward()->Name());
  const int rank = reward->Master()->Rank();
  m_RewardRank->SetText(std::to_string(rank));
  // A reward opens on reaching its rank: one for rank 5 is covered at rank 4 and free at rank 5.
  m_RewardUnlock->SetActive(currentRank < rank);
  m_Mask->SetActive(currentRank < rank);
}

std::string CharacterRankList::RankCapText(int baseRankMax, int rankCapGain) {
  // The first number already includes the gain: a base of 10 with a gain of 5 reads 15(+5), with
  // the +5 in colour.
  return Format("{0}(<color=#16ade7>+{1}</color>)", baseRankMax + rankCapGain, rankCapGain);
}

void CharacterRankList::SetData() {
  // Stored before the panel is activated, because OnEnable leads on to the filling of the tabs,
  // which reads this member.
  m_CharacterDTO = GetProxy<CharacterProxy>().SelectCharacter();
  m_RebirthRank->SetText(RankCapText(m_CharacterDTO->CharacterMaster()->BaseRankMax(), m_CharacterDTO->RankCapGain()));
  SetActive(true);
}

void CharacterRankList::OnEnable() {
  Super::OnEnable();
  m_PopUp->onOpen();
  // The tabs are reset and filled from OnOpening, which is handed over with a delay, and not here.
  m_PopUp->onScrollSetting(Bind(this, &CharacterRankList::OnOpening), LIST_SCROLL_DELAY);
}

void CharacterRankList::OnOpening() {
  // Both scroll positions are set again at each opening, even when the rows are already there.
  m_RankScrollRect->SetVerticalNormalizedPosition(1);
  m_RewardScrollRect->SetVerticalNormalizedPosition(1);
  if (m_RankInitFlag && m_RewardInitFlag) return;
  // Both holds are taken before the first task starts, so the loading view cannot drop out between
  // the two if one task ends at once.
  auto rank = HoldLoadingView().AsCallback();
  auto reward = HoldLoadingView().AsCallback();
  // Both tabs are asked to fill, but the hidden one returns without loading. It is filled when its
  // button first shows it.
  StartTask(SetRankData(std::move(rank)));
  StartTask(SetRewardData(std::move(reward)));
}

Task CharacterRankList::SetRankData(Action<> callback) {
  if (m_RankInitFlag || !m_RankList->IsActiveSelf()) {
    callback();
    co_return;
  }
  // Set before the first wait, so a call made during the request takes the early way out above
  // instead of adding the rows again.
  m_RankInitFlag = true;
  const std::string& code = m_CharacterDTO->CharacterMaster()->Code();
  // A copy: the filter below must not remove cards from the login record.
  std::vector<Shared<CardDTO>> cards = GetProxy<UserProxy>().LoginInfo()->Cards();
  std::erase_if(cards, [&](const Shared<CardDTO>& card) {
    return !card->CharacterMaster() || card->CharacterMaster()->Code() != code;
  });
  const auto details = co_await GetProxy<CharacterProxy>().RequestRankDetail(code, cards);
  if (!details) co_return;
  PackPaths packs;
  for (const auto& detail : *details) packs.push_back(detail->AssetBundleName());
  // Clears what already stands in the content before the first rows are added.
  DestroyChildren(m_RankContent);
  co_await RequestPreload(packs);
  // This notice is optional in the layout, so it may be null.
  if (m_RankEmpty) m_RankEmpty->SetActive(details->empty());
  for (const auto& detail : *details) {
    AddRow(m_RankListIcon, m_RankContent)->RankSetData(detail);
    // One row is made per frame, which spreads the cost of a long list.
    co_await NextFrame{};
  }
  callback();
}

// Works like SetRankData, but takes the rewards straight from the proxy, so there is no request to
// wait for, only the packs.
Task CharacterRankList::SetRewardData(Action<> callback) {
  if (m_RewardInitFlag || !m_RewardList->IsActiveSelf()) {
    callback();
    co_return;
  }
  m_RewardInitFlag = true;
  const auto rewards = GetProxy<CharacterProxy>().GetRankReward(m_CharacterDTO->CharacterMaster()->Code());
  PackPaths packs;
  for (const auto& reward : rewards) {
    // A reward without an asset name adds nothing to the preload, yet still gets its row below.
    if (const std::string name = reward->Reward()->AssetName(); !name.empty()) packs.push_back(name);
  }
  DestroyChildren(m_RewardContent);
  co_await RequestPreload(packs);
  for (const auto& reward : rewards) {
    AddRow(m_RewardListIcon, m_RewardContent)->RewardSetData(reward, m_CharacterDTO->Rank());
    co_await NextFrame{};
  }
  callback();
}

// Leaves exactly one of the two lists active, with the button objects switched in opposite pairs
// to match.
void CharacterRankList::ShowTab(bool isRank) {
  m_RankButtonOn->SetActive(isRank);
  m_RankButtonOff->SetActive(!isRank);
  m_RewardButtonOn->SetActive(!isRank);
  m_RewardButtonOff->SetActive(isRank);
  m_RankList->SetActive(isRank);
  m_RewardList->SetActive(!isRank);
}

void CharacterRankList::onRankList() {
  // Has to come before the task starts, because SetRankData fills nothing while its list is
  // inactive.
  ShowTab(true);
  StartTask(SetRankData(HoldLoadingView().AsCallback()));
  PlaySe(SE::COM_OK_S);
}

void CharacterRankList::onRewardList() {
  // Here too the tab is shown first, since SetRewardData tests whether its list is active.
  ShowTab(false);
  StartTask(SetRewardData(HoldLoadingView().AsCallback()));
  PlaySe(SE::COM_OK_S);
}

void CharacterRankList::onClose() {
  // The rows stay in place while the panel is inactive, so a filled tab is not loaded again at the
  // next opening.
  m_PopUp->onClose(Bind(this, [this] { SetActive(false); }));
  PlaySe(SE::COM_CANCEL);
}

}  // namespace tunora
