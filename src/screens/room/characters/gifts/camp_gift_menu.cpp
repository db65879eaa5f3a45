#include "screens/room/characters/gifts/camp_gift_menu.h"

#include "records/room/room_object_master_dto.h"
#include "screens/room/characters/gifts/camp_gift_rank_preview.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/long_press_button.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/situation_card_thumbnail.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/lists/scroll_rect_2_button.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"
#include "server/master/master_proxy.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

constexpr int COUNT_SE = 100001;
constexpr float PREVIEW_SCALE = 0.7f;  // a factor

void Replace(Ref<UIIcon>& icon, Ref<UIIcon> made) {
  if (icon) icon->Owner().Destroy();
  icon = std::move(made);
}

}  // namespace

// ---- A row of the list

DESCRIBE(CampGiftContent) {
  REQUIRED_FIELDS(m_GiftName, m_GiftNum, m_IconNode, m_PresentModal, m_GiveButton);
  ACTIONS(Present, OpenInfo);
}

void CampGiftContent::Setup(const Shared<ItemDTO>& item, const CampGiftPages& pages) {
  m_pages = pages;
  UpdateQuantity(item);
  const auto& icons = m_pages.icons;
  if (icons && item->ItemMaster()) {
    Replace(m_GiftIcon, icons->CreateItem(m_IconNode, item->ItemMaster(), UIIconBuilder::NO_COUNT, SizeType::SIZE_L));
    m_GiftIcon->Owner().SetSiblingIndex(0);
  }
}

void CampGiftContent::UpdateQuantity(const Shared<ItemDTO>& item) {
  m_ContentDTO = item;
  m_GiftName->SetText(item->ItemMaster() ? item->ItemMaster()->Name() : "");
  m_PossesionNum = item->Quantity();
  WriteQuantity();
}

void CampGiftContent::UpdateQuantity(int change) {
  m_PossesionNum += change;
  WriteQuantity();
}

void CampGiftContent::UpdateTotalQuantity(int count) {
  m_PossesionNum = count;
  WriteQuantity();
}

void CampGiftContent::WriteQuantity() {
  m_GiftNum->SetText("×" + std::to_string(m_PossesionNum));
  SetModal(m_PossesionNum < 1);
}

void CampGiftContent::SetModal(bool show) { m_PresentModal->SetActive(show); }

bool CampGiftContent::IsGiftExistMasterCode(const std::string& code) const {
  return m_ContentDTO && m_ContentDTO->MasterCode() == code;
}

int CampGiftContent::EffectValue() const {
  return m_ContentDTO && m_ContentDTO->ItemMaster() ? m_ContentDTO->ItemMaster()->EffectValue() : 0;
}

void CampGiftContent::Present() {
  if (!m_pages.choose || m_PossesionNum < 1) return;
  m_pages.choose(this, m_ContentDTO);
  m_pages.ChangePage(CampGiftMenu::PAGE_TARGET);
}

void CampGiftContent::OpenInfo() {
  if (!m_pages.showInfo || !m_ContentDTO) return;
  m_pages.showInfo(m_ContentDTO->ItemMaster(), Bind(this, [this] { m_pages.ChangePage(CampGiftMenu::PAGE_INFO); }));
}

// ---- The list

DESCRIBE(CampGiftSelectMenu) {
  REQUIRED_FIELDS(m_ContentParent, m_GiftContent, m_ScrollRect);
  FIELDS(m_ContentSize, m_ContentSpace, m_ContentPadding);
}

void CampGiftSelectMenu::Initialize(CampGiftPages pages) {
  m_pages = std::move(pages);
  m_ScrollRect->SetPageHeight(m_ContentSize.y + m_ContentSpace.y);
}

bool CampGiftSelectMenu::Listed(const ItemDTO& item) const {
  return item.Quantity() > 0 || (item.ItemMaster() && item.ItemMaster()->ListViewType() != 0);
}

void CampGiftSelectMenu::ContentSetup(const std::vector<Shared<ItemDTO>>& items) {
  for (const auto& row : m_GiftContents) row->Owner().Destroy();
  m_GiftContents.clear();
  for (const Shared<ItemDTO>& item : items) {
    if (item && Listed(*item)) CreateContent(item);
  }
  ContentsAdjust();
  m_IsSetupEnd = true;
  m_BeforePage = -1;
}

void CampGiftSelectMenu::AddContent(const Shared<ItemDTO>& item) {
  if (!item || !Listed(*item)) return;
  CreateContent(item);
  ContentsAdjust();
  m_BeforePage = -1;
}

void CampGiftSelectMenu::CreateContent(const Shared<ItemDTO>& item) {
  const Ref<CampGiftContent> row = Clone(m_GiftContent, m_ContentParent);
  row->GetTransform().SetLocalScale(1);
  row->SetActive(true);
  row->Setup(item, m_pages);
  m_GiftContents.push_back(row);
}

void CampGiftSelectMenu::SortingGiftContent() {
  // The smallest gain first; gifts of one gain keep the order in which they came.
  std::ranges::stable_sort(m_GiftContents, {}, [](const Ref<CampGiftContent>& row) { return row->EffectValue(); });
  for (size_t i = 0; i < m_GiftContents.size(); ++i) m_GiftContents[i]->Owner().SetSiblingIndex(static_cast<int>(i));
}

void CampGiftSelectMenu::ContentsAdjust() {
  SortingGiftContent();
  const Vec2 step = m_ContentSize + m_ContentSpace;
  for (size_t n = 0; n < m_GiftContents.size(); ++n) {
    const auto column = static_cast<float>(n % COLUMNS);
    const auto line = static_cast<float>(n / COLUMNS);
    m_GiftContents[n]->GetTransform().SetAnchoredPosition(
        Vec2(column * step.x + m_ContentPadding[0], -m_ContentPadding[2] - line * step.y));
  }
  const auto lines = static_cast<float>((m_GiftContents.size() + COLUMNS - 1) / COLUMNS);
  Transform& parent = m_ContentParent->GetTransform();
  parent.SetSize(Vec2(parent.Size().x, m_ContentPadding[2] + m_ContentPadding[3] + lines * m_ContentSize.y +
                                           (lines - 1) * m_ContentSpace.y));
}

void CampGiftSelectMenu::OnUpdate() {
  if (!m_IsSetupEnd) return;
  const int page = m_ScrollRect->PageIndex();
  if (page == m_BeforePage) return;
  m_BeforePage = page;
  // The line before the page and the two from it.
  for (size_t n = 0; n < m_GiftContents.size(); ++n) {
    const int at = static_cast<int>(n);
    m_GiftContents[n]->SetActive(at >= COLUMNS * page - COLUMNS && at < COLUMNS * page + 2 * COLUMNS);
  }
}

Ref<CampGiftContent> CampGiftSelectMenu::GetGiftContent(const std::string& code) const {
  for (const auto& row : m_GiftContents) {
    if (row->IsGiftExistMasterCode(code)) return row;
  }
  return nullptr;
}

bool CampGiftSelectMenu::UpdateGiftQuantity(const std::string& code, int change) {
  const auto row = GetGiftContent(code);
  if (row) row->UpdateQuantity(change);
  return static_cast<bool>(row);
}

bool CampGiftSelectMenu::UpdateGiftTotalQuantity(const std::string& code, int count) {
  const auto row = GetGiftContent(code);
  if (row) row->UpdateTotalQuantity(count);
  return static_cast<bool>(row);
}

// ---- Info

DESCRIBE(CampGiftInfo) { REQUIRED_FIELDS(m_GiftName, m_IconNode, m_Description); }

void CampGiftInfo::SetGiftData(const Shared<ItemMasterDTO>& item, Action<> completion) {
  if (!item) return;
  m_GiftName->SetText(item->Name());
  m_Description->SetText(item->Description());
  m_IconNode->DestroyChildren();
  if (m_icons) m_icons->CreateItem(m_IconNode, item, UIIconBuilder::NO_COUNT, SizeType::SIZE_L);
  if (completion) completion();
}

// ---- The count

DESCRIBE(CampGiftCheck) {
  REQUIRED_FIELDS(m_ChibiCharaNode, m_GiftCheckLabel, m_GiftItemIcon, m_GiftItemName, m_GiftUseNum, m_DisablePlus,
                  m_DisableMinus, m_GiftPossessionNum, m_Rank, m_CampResult, m_PlusButton, m_MinusButton, m_GiveButton);
  ACTIONS(UseNumPlus, UseNumMinus, Present);
}

void CampGiftCheck::Initialize(CampGiftPages pages, MasterProxy* masters, CampGiftFigures figures) {
  m_pages = std::move(pages);
  m_Rank->Initialize(masters);
  m_figures = std::move(figures);
}

void CampGiftCheck::SetGift(Ref<CampGiftContent> row, Shared<ItemDTO> item) {
  m_GiftContent = std::move(row);
  m_ItemDTO = std::move(item);
}

int CampGiftCheck::BeforeRank() const { return m_Rank->BeforeRank(); }
int CampGiftCheck::AfterRank() const { return m_Rank->AfterRank(); }
int CampGiftCheck::RankExp() const { return m_Rank->RankExp(); }

bool CampGiftCheck::PlusDisabled() const { return m_DisablePlus->IsActiveSelf(); }
bool CampGiftCheck::MinusDisabled() const { return m_DisableMinus->IsActiveSelf(); }

void CampGiftCheck::Setup(const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character) {
  if (!character || !m_ItemDTO) return;
  m_CurrentDTO = character->CharacterMaster();
  if (m_DisplayChibiChara) m_DisplayChibiChara->Owner().Destroy();
  m_DisplayChibiChara = nullptr;
  if (figure && figure->ChibiCharaBaseData()) {
    m_DisplayChibiChara = Clone(figure->ChibiCharaBaseData(), m_ChibiCharaNode);
    GameObject& preview = m_DisplayChibiChara->Owner();
    preview.SetLayerRecursively(m_ChibiCharaNode->Layer());
    CampCharacters::SetSortingOrder(m_DisplayChibiChara->GetObject(), m_LayerName, 1);
    preview.GetTransform().SetLocalPosition(Vec3(0, 0, -4));
    preview.GetTransform().SetLocalScale(PREVIEW_SCALE);
    preview.SetActive(true);
    m_DisplayChibiChara->PlayAnimation("IDLE_0001_LOOP");
  }
  const std::string itemName = m_ItemDTO->ItemMaster() ? m_ItemDTO->ItemMaster()->Name() : "";
  m_GiftCheckLabel->SetText(GetText("camp_gift_check/assign_gift", itemName, m_CurrentDTO ? m_CurrentDTO->Name() : ""));
  m_GiftItemName->SetText(itemName);
  m_UseNum = 1;
  WriteUseNum();
  m_GiftItemIcon->DestroyChildren();
  if (const auto& icons = m_pages.icons; icons && m_ItemDTO->ItemMaster())
    icons->CreateItem(m_GiftItemIcon, m_ItemDTO->ItemMaster(), UIIconBuilder::NO_COUNT, SizeType::SIZE_L);

  m_PossessionNum = m_GiftContent ? m_GiftContent->PossesionNum() : m_ItemDTO->Quantity();
  m_GiftPossessionNum->SetText("x" + std::to_string(m_PossessionNum));
  m_DisablePlus->SetActive(m_UseNum >= m_PossessionNum);
  m_DisableMinus->SetActive(m_UseNum < 2);

  m_Rank->Setup(*character);
  UpdateRankInfo();
}

void CampGiftCheck::WriteUseNum() { m_GiftUseNum->SetText(std::to_string(m_UseNum)); }

void CampGiftCheck::UpdateRankInfo() {
  const int effect = m_ItemDTO && m_ItemDTO->ItemMaster() ? m_ItemDTO->ItemMaster()->EffectValue() : 0;
  m_Rank->Gain(effect * m_UseNum);
}

void CampGiftCheck::UseNumPlus() {
  if (m_Rank->IsAtCap()) {
    m_DisablePlus->SetActive(true);
    return;
  }
  ++m_UseNum;
  if (m_PlusButton->IsRepeating() && !m_DisablePlus->IsActiveSelf()) PlaySe(COUNT_SE);
  if (m_UseNum >= m_PossessionNum) {
    m_UseNum = m_PossessionNum;
    m_DisablePlus->SetActive(true);
  }
  WriteUseNum();
  m_DisableMinus->SetActive(false);
  UpdateRankInfo();
}

void CampGiftCheck::UseNumMinus() {
  --m_UseNum;
  if (m_MinusButton->IsRepeating() && !m_DisableMinus->IsActiveSelf()) PlaySe(COUNT_SE);
  if (m_UseNum <= 1) {
    m_UseNum = 1;
    m_DisableMinus->SetActive(true);
  }
  WriteUseNum();
  m_DisablePlus->SetActive(false);
  UpdateRankInfo();
}

void CampGiftCheck::LongTapEnd() {
  m_PlusButton->PressUp();
  m_MinusButton->PressUp();
}

void CampGiftCheck::Present() {
  if (m_IsPresented || !m_figures.give || !m_ItemDTO) return;
  m_IsPresented = true;
  LongTapEnd();
  m_PresentLoading = HoldLoadingView();
  m_figures.give(m_ItemDTO->MasterCode(), m_UseNum);
}

void CampGiftCheck::End() {
  LongTapEnd();
  const Shared<CharacterRankupRewardsDTO> rewards = m_figures.rewards ? m_figures.rewards() : nullptr;
  if (rewards && m_IsPresented)
    m_CampResult->Setup(m_CurrentDTO, BeforeRank(), AfterRank(), rewards->m_RankUpRewardContents,
                        rewards->m_SituationRewardContents);
  if (m_DisplayChibiChara) m_DisplayChibiChara->Owner().Destroy();
  m_DisplayChibiChara = nullptr;
}

// ---- Result

DESCRIBE(CampRewardContent) { REQUIRED_FIELDS(m_CategoryName, m_ItemName, m_IconNode); }

bool CampRewardContent::SetData(const Shared<RewardDTO>& reward) {
  if (!reward) return false;
  std::string category;
  std::string name = reward->Name();
  using Type = RewardDTO::Type;
  switch (reward->MasterType()) {
    case Type::VOICE: category = "camp_gift_result/category_voice"; break;
    case Type::STORY: category = "camp_gift_result/category_story"; break;
    case Type::COSTUME: {
      const auto costume = reward->Reward().As<CostumeMasterDTO>();
      category = costume && costume->CostumeType() == CostumeMasterDTO::CostumeTypes::Live2D
                     ? "camp_gift_result/category_costume"
                     : "camp_gift_result/category_chibi_costume";
      break;
    }
    case Type::ITEM:
      category = "camp_gift_result/category_item";
      name = fmt::format("{} × {}", reward->Name(), reward->GainQuantity());
      break;
    case Type::ROOM: category = "camp_gift_result/category_room_ojbect"; break;
    case Type::BG: category = "camp_gift_result/category_bg_image"; break;
    default: return false;
  }
  m_CategoryName->SetText(GetText(category));
  m_ItemName->SetText(name);
  if (!m_icons) return true;
  if (const auto icon = m_icons->CreateIconS(m_IconNode, reward, reward->IconGainQuantity())) {
    icon->GetTransform().SetLocalPosition(Vec3(0));
    icon->GetTransform().SetLocalScale(1);
  }
  return true;
}

const std::string& CampRewardContent::CategoryText() const { return m_CategoryName->GetText(); }

DESCRIBE(CampGiftResult) {
  REQUIRED_FIELDS(m_IconNode, m_CharacterName, m_BeforeRank, m_AfterRank, m_Contents, m_ContentObject, m_GiftRewardCard,
                  m_OkButton);
  ACTIONS(OnClick);
}

void CampGiftResult::Initialize(CampGiftPages pages) { m_pages = std::move(pages); }

void CampGiftResult::Setup(const Shared<CharacterMasterDTO>& character, int rankBefore, int rankAfter,
                           const std::vector<Shared<RewardContentsDTO>>& rankUpRewards,
                           const std::vector<Shared<RewardContentsDTO>>& situationRewards) {
  m_Contents->DestroyChildren();
  m_IconNode->DestroyChildren();
  const auto& icons = m_pages.icons;
  if (icons && character) {
    if (const auto icon = icons->CreateCharacterS(m_IconNode, character))
      icon->GetTransform().SetLocalScale(Vec3(1.3f, 1.3f, 1));
  }
  m_CharacterName->SetText(character ? character->Name() : "");
  m_IsRankup = rankBefore != rankAfter;
  m_BeforeRank->SetText(std::to_string(rankBefore));
  m_AfterRank->SetText(std::to_string(rankAfter));
  if (rankUpRewards.empty()) return;
  for (const auto& content : rankUpRewards) {
    if (!content) continue;
    for (const Shared<RewardDTO>& reward : content->m_RewardContentDto) {
      const Ref<CampRewardContent> row = Clone(m_ContentObject, m_Contents);
      row->GetTransform().SetLocalScale(1);
      row->SetActive(true);
      row->Initialize(m_pages.icons);
      row->SetData(reward);
    }
  }
  for (const auto& content : situationRewards) {
    if (!content) continue;
    RewardSituationCardStruct card;
    for (const Shared<RewardDTO>& reward : content->m_RewardContentDto) {
      if (!reward) continue;
      if (reward->MasterType() == RewardDTO::Type::SIUATION_CARD)
        card.SituationCardMaster = reward->Reward().As<SituationCardMasterDTO>();
      if (reward->MasterType() == RewardDTO::Type::ITEM) card.PulseGem = reward->GainQuantity();
    }
    if (card.SituationCardMaster) m_SituationCardData.push_back(card);
  }
}

bool CampGiftResult::IsMultiContent() const { return m_Contents->ChildCount() > 1; }

std::vector<Ref<CampRewardContent>> CampGiftResult::Rows() const {
  std::vector<Ref<CampRewardContent>> rows;
  for (int i = 0; i < m_Contents->ChildCount(); ++i)
    rows.push_back(m_Contents->Child(i).GetComponent<CampRewardContent>());
  return rows;
}

void CampGiftResult::OnClick() {
  if (!m_pages.changePage) return;
  if (m_SituationCardData.empty()) {
    if (m_pages.IsTutorial()) {
      m_pages.ClosePage();
    } else {
      m_pages.ChangePage(CampGiftMenu::PAGE_LIST);
    }
    return;
  }
  m_GiftRewardCard->Setup(&m_SituationCardData);
  m_pages.ChangePage(CampGiftMenu::PAGE_CARD);
}

// ---- Reward card

DESCRIBE(CampGiftRewardCard) {
  REQUIRED_FIELDS(m_CardName, m_PulseGemText, m_SituationCardNode);
  ACTIONS(OnClick);
}

void CampGiftRewardCard::Initialize(CampGiftPages pages) { m_pages = std::move(pages); }

void CampGiftRewardCard::Setup() {
  if (!HasCards()) return;
  const CampRewardSituationCard card = m_SituationCardMasterList->front();
  m_SituationCardMasterList->erase(m_SituationCardMasterList->begin());
  m_CardName->SetText(GetText("camp_gift_reward_card/name", card.SituationCardMaster->Name()));
  m_PulseGemText->SetText(GetText("camp_gift_reward_card/pulse_gem", card.PulseGem));
  // A card that comes without gems says nothing of them.
  m_PulseGemText->Owner().Parent()->SetActive(card.PulseGem > 0);
  m_SituationCardNode->DestroyChildren();
  if (const auto& icons = m_pages.icons) {
    if (const auto thumbnail =
            icons->CreateSituationCardThumbnail(m_SituationCardNode, card.SituationCardMaster, false, false))
      thumbnail->LoadTexture();
  }
}

void CampGiftRewardCard::OnClick() {
  if (!m_pages.changePage) return;
  if (!HasCards()) {
    m_pages.ChangePage(CampGiftMenu::PAGE_LIST);
  } else {
    m_pages.ClosePage();
  }
}

// ---- The menu

DESCRIBE(CampGiftMenu) {
  REQUIRED_FIELDS(m_SelectPopUp, m_TargetSelectPopUp, m_GiftCheckPopUp, m_GiftResultPopUp, m_GiftRewardCardPopup,
                  m_GiftInfoPopup);
  ACTIONS(ChangeGiftPage, SwitchCampMenuState);
}

void CampGiftMenu::Initialize(Room room, CampPopups popups, CampGiftFigures figures) {
  m_room = std::move(room);
  m_Popups = std::move(popups);
  m_figures = std::move(figures);
  CampGiftPages pages;
  pages.changePage = Bind(this, &CampGiftMenu::ChangeGiftPage);
  pages.closePage = Bind(this, &CampGiftMenu::ClosePage);
  pages.choose = Bind(this, [this](Ref<CampGiftContent> row, Shared<ItemDTO> item) {
    m_GiftCheckPopUp->SetGift(std::move(row), std::move(item));
  });
  pages.showInfo = Bind(this, [this](Shared<ItemMasterDTO> item, Action<> shown) {
    m_GiftInfoPopup->SetGiftData(item, std::move(shown));
  });
  pages.isTutorial = m_room.isTutorial;
  pages.icons = m_room.icons;
  m_GiftInfoPopup->Initialize(m_room.icons);
  m_SelectPopUp->Initialize(pages);
  m_GiftCheckPopUp->Initialize(pages, m_room.masters, m_figures);
  m_GiftResultPopUp->Initialize(pages);
  m_GiftRewardCardPopup->Initialize(pages);
}

void CampGiftMenu::ContentSetup(const std::vector<Shared<ItemDTO>>& items) { m_SelectPopUp->ContentSetup(items); }

void CampGiftMenu::SetupGiftCheckMenu(const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character) {
  m_GiftCheckPopUp->Setup(figure, character);
}

void CampGiftMenu::ChangeGiftPage(int page) {
  if (m_room.changePage) m_room.changePage(page);
}

void CampGiftMenu::SwitchCampMenuState(int type) {
  if (m_room.switchState) m_room.switchState(static_cast<CampMenuType>(type), -1);
}

void CampGiftMenu::SetRankPopups(bool show) {
  if (m_figures.showRanks) m_figures.showRanks(show);
}

void CampGiftMenu::ShowHeader(bool show) {
  if (m_room.showHeader) m_room.showHeader(show);
}

void CampGiftMenu::ListSteps() {
  m_SelectPopUp->ContentsAdjust();
  m_Popups.Open(CampPopup::GiftSelect);
  m_IsCameraMoveEnable = false;
}

void CampGiftMenu::OpenPage(int page) {
  ClosePage();
  switch (page) {
    case PAGE_LIST:
      ShowHeader(true);
      ListSteps();
      break;
    case PAGE_INFO:
      m_Popups.Open(CampPopup::GiftInfo);
      m_IsCameraMoveEnable = false;
      break;
    case PAGE_TARGET:
      m_Popups.Open(CampPopup::GiftTargetSelect);
      ShowHeader(false);
      SetRankPopups(true);
      m_IsCameraMoveEnable = true;
      break;
    case PAGE_CHECK:
      m_Popups.Open(CampPopup::GiftCheck);
      m_IsCameraMoveEnable = false;
      break;
    case PAGE_REACTION:
      ShowHeader(false);
      m_IsCameraMoveEnable = false;
      break;
    case PAGE_RESULT:
      ShowHeader(true);
      m_GiftCheckPopUp->SetIsPresented(false);
      if (m_GiftResultPopUp->IsRankup() || (m_room.isTutorial && m_room.isTutorial())) {
        m_Popups.Open(CampPopup::GiftRewardItem);
        m_IsCameraMoveEnable = false;
      } else {
        ListSteps();
      }
      break;
    case PAGE_CARD:
      GiftRewardCardOpen();
      m_IsCameraMoveEnable = false;
      break;
    default: break;
  }
}

void CampGiftMenu::ClosePage() {
  const CampPopups& popups = m_Popups;
  if (popups.IsOpen(CampPopup::GiftSelect)) popups.Close(CampPopup::GiftSelect);
  if (popups.IsOpen(CampPopup::GiftTargetSelect)) {
    SetRankPopups(false);
    popups.Close(CampPopup::GiftTargetSelect);
  }
  if (popups.IsOpen(CampPopup::GiftCheck)) {
    m_GiftCheckPopUp->End();
    popups.Close(CampPopup::GiftCheck, m_GiftCheckPopUp->TakePresentLoading().AsCallback());
  }
  if (popups.IsOpen(CampPopup::GiftRewardItem)) popups.Close(CampPopup::GiftRewardItem);
  if (popups.IsOpen(CampPopup::GiftRewardCard)) {
    popups.Close(CampPopup::GiftRewardCard, Bind(this, [this] {
                   if (m_GiftRewardCardPopup->HasCards()) GiftRewardCardOpen();
                 }));
  }
  if (popups.IsOpen(CampPopup::GiftInfo)) popups.Close(CampPopup::GiftInfo);
  m_IsCameraMoveEnable = true;
}

void CampGiftMenu::GiftRewardCardOpen() {
  m_GiftRewardCardPopup->Setup();
  m_Popups.Open(CampPopup::GiftRewardCard);
}

}  // namespace tunora
