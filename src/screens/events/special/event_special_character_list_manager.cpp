/*
 * Turns the special event's character entries into icons that can be switched between the
 * characters' own order and the order of recent choice. SetData keeps the record, has
 * EventCharacterListOrder build both orders, then starts a chain of loads that ends in the icons.
 * A tap moves its character to the front of the saved order, stores that and raises the event that
 * carries the entry. The page base and the free functions supply the captions, the backdrop and
 * the total of points. The orders must exist before the switch or the icons read them.
 */
#include "screens/events/special/event_special_character_list_manager.h"

#include "engine/assets/prefab.h"
#include "engine/core/transform.h"
#include "engine/format/format.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/scrollbar.h"
#include "proxies/event/event_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/profile/school_master_dto.h"
#include "scenes/icons/character_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/events/special/event_special_header.h"
#include "screens/events/special/event_special_save.h"
#include "server/master/master_proxy.h"

namespace tunora {
DESCRIBE(EventCharacterListIcon) {
  REQUIRED_FIELDS(m_Icon, m_CharacterName, m_TrustLevel, m_TrustExpBar, m_NewObj, m_MaxObj, m_SchoolObj);
  ACTIONS(onclick, NewOff);
}
DESCRIBE(EventSpecialCharacterIcon) { REQUIRED_FIELDS(m_LevelImage, m_RankImage); }
DESCRIBE(ValentineCharacterListIcon) {}

DESCRIBE(EventCharacterListPage) {
  REQUIRED_FIELDS(m_StringList, m_TextList);
  // Not required, since SetCaptions leaves a caption uncoloured when it has no entry here.
  FIELDS(m_TextColors);
  REQUIRED_FIELDS(m_BgImage, m_Slide, m_SortOn, m_SortOff, m_TotalPossessionParent, m_TotalPossessionPrefab);
}

DESCRIBE(EventSpecialCharacterListManager) {
  REQUIRED_FIELDS(m_ListTitleBgImage, m_ScrollView, m_CharacterListIcon);
  ACTIONS(onSortChange);
}

// ---- An icon

void EventCharacterListIcon::SetData(const Shared<EventCharacterListDTO>& entry, const Ref<GameObject>& schoolLine,
                                     const Shared<EventCharacterRankMasterDTO>& rankMaster) {
  m_entry = entry;
  const Shared<CharacterMasterDTO>& character = entry->CharacterMaster();
  m_CharacterName->SetText(character ? character->Name() : "");
  m_TrustLevel->SetText(std::to_string(entry->Rank()));
  // The cap is tested first, so a capped character shows a full gauge whatever its points are.
  // Below the cap, 30 points with 120 needed give 0.25. A missing rank master or a need of zero
  // gives an empty gauge, which also keeps the division away from zero.
  const bool isCap = entry->Rank() >= entry->RankCap();
  const int next = rankMaster ? rankMaster->NextExp() : 0;
  m_TrustExpBar->SetSize(isCap ? 1 : next > 0 ? static_cast<float>(entry->RankExp()) / static_cast<float>(next) : 0);
  m_MaxObj->SetActive(isCap);
  if (schoolLine) SetIconTransform(Clone(schoolLine, m_SchoolObj), m_SchoolObj);
  if (character) LoadPicture(m_Icon, character->CharacterCardSmallTextureName(), Fit::NativeSize);
}

void EventSpecialCharacterIcon::SetData(const Shared<EventCharacterListDTO>& entry, const Ref<GameObject>& schoolLine,
                                        const Shared<Texture>& rankTexture, const Shared<Texture>& levelTexture,
                                        const Shared<EventCharacterRankMasterDTO>& rankMaster) {
  // The base's SetData is hidden by this one's longer parameter list, so it is named in full. It
  // fills the shared parts, and only the two caption pictures are added here.
  EventCharacterListIcon::SetData(entry, schoolLine, rankMaster);
  m_LevelImage->SetTexture(levelTexture);
  // A picture without its texture is switched off, and switched on again if a later call brings
  // one.
  m_LevelImage->SetEnabled(static_cast<bool>(levelTexture));
  m_RankImage->SetTexture(rankTexture);
  m_RankImage->SetEnabled(static_cast<bool>(rankTexture));
}

void EventCharacterListIcon::NewOff() { m_NewObj->SetActive(false); }

// ---- The page

std::string NumDisp(int n) { return Format("{0:#,0}", n); }

std::vector<Shared<EventCharacterListDTO>> OwnOrder(std::vector<Shared<EventCharacterListDTO>> entries) {
  // The sort is stable, so characters with the same order index keep the order in which they came
  // in. Entries without a character master count as index 0.
  std::ranges::stable_sort(entries, {}, [](const Shared<EventCharacterListDTO>& entry) {
    return entry->CharacterMaster() ? entry->CharacterMaster()->OrderIndex() : 0;
  });
  return entries;
}

std::vector<Shared<EventCharacterListDTO>> SavedOrder(const EventSpecialSaveDataList& saved,
                                                      const std::vector<Shared<EventCharacterListDTO>>& entries) {
  std::vector<Shared<EventCharacterListDTO>> order;
  // Walks the saved positions and picks the entry for each code. With B saved at 0 and A at 1, the
  // entries A, B come out as B, A. A saved code with no entry is passed over, and an entry whose
  // code is not saved is left out of the result.
  for (const auto& [code, position] : saved.EventSaveData->Sort()) {
    const auto found = std::ranges::find(entries, code, &EventCharacterListDTO::CharacterMasterCode);
    if (found != entries.end()) order.push_back(*found);
  }
  return order;
}

Shared<EventSpecialSaveDataList> CreateSaveData(UIBasePage& page,
                                                const std::vector<Shared<EventCharacterListDTO>>& entries,
                                                const std::string& eventCode) {
  std::vector<std::string> codes;
  for (const auto& entry : entries) codes.push_back(entry->CharacterMasterCode());
  MasterProxy& masters = page.GetProxy<MasterProxy>();
  return EventSpecialSave::CreateSaveData(masters, masters, codes, eventCode, page.GetProxy<EventProxy>().ServerTime());
}

PackPaths CharacterListPacks(const EventMasterDTO& event, const EventSpecialDTO& record,
                             const std::vector<Shared<EventCharacterListDTO>>& entries) {
  PackPaths packs{event.AssetBundleName()};
  if (record.EventDetailMaster()) packs.push_back(record.EventDetailMaster()->AssetBundleName());
  for (const auto& entry : entries) {
    // An entry without a character master has no card to show and so adds no pack.
    if (entry->CharacterMaster()) packs.push_back(entry->CharacterMaster()->CharacterCardAssetBundleName());
  }
  return packs;
}

void SetCaptions(const std::vector<std::string>& strings, const std::vector<Ref<Text>>& texts,
                 const std::vector<std::string>& colors) {
  // Stops at the shorter of the two lists, so spare texts keep what they show. The colours may be
  // fewer still or empty: "Rank" with the colour "FF0000" becomes "<color=#FF0000>Rank</color>",
  // and without a colour it stays "Rank".
  for (size_t i = 0; i < texts.size() && i < strings.size(); ++i) {
    std::string text = strings[i];
    if (i < colors.size() && !colors[i].empty()) text = "<color=#" + colors[i] + ">" + text + "</color>";
    texts[i]->SetText(text);
  }
}

void EventCharacterListOrder::SetEntries(UIBasePage& page, std::vector<Shared<EventCharacterListDTO>> entries,
                                         const std::string& eventCode) {
  m_CharacterSort.insert(m_CharacterSort.end(), entries.begin(), entries.end());
  m_CharacterSort = OwnOrder(std::move(m_CharacterSort));
  // The steps build on each other: the codes are handed over already sorted, so that a save made
  // anew starts from the characters' own order, and SavedOrder then needs that save to place the
  // entries.
  m_SaveDataList = CreateSaveData(page, m_CharacterSort, eventCode);
  m_OperationSort = SavedOrder(*m_SaveDataList, m_CharacterSort);
}

Shared<EventCharacterRankMasterDTO> EventCharacterListOrder::GetRankMaster(MasterProxy& masters,
                                                                           const std::string& eventCode, int rank) {
  // The key joins event and rank, as in "ev01_3" for event "ev01" and rank 3, so ranks of
  // different events do not collide. A lookup that finds nothing is not kept and is tried again on
  // the next call.
  const std::string code = eventCode + "_" + std::to_string(rank);
  if (const auto found = m_RankMaster.find(code); found != m_RankMaster.end()) return found->second;
  auto master = EventCharacterRankMasterDTO::GetEventCharacterRankMaster(masters, eventCode, rank);
  if (master) m_RankMaster[code] = master;
  return master;
}

const std::vector<Shared<EventCharacterListDTO>>& EventCharacterListOrder::CurrentOrder() const {
  // Reads the save data unchecked, so SetEntries must have run. The reference points at a member
  // and follows later changes to it.
  return m_SaveDataList->EventSaveData->isSort() ? m_OperationSort : m_CharacterSort;
}

void EventCharacterListOrder::ShowSortSwitch(const Ref<GameObject>& sortOn, const Ref<GameObject>& sortOff) const {
  const bool isSort = m_SaveDataList->EventSaveData->isSort();
  sortOn->SetActive(isSort);
  sortOff->SetActive(!isSort);
}

void EventCharacterListOrder::FlipSort() {
  EventSpecialSaveData& saved = *m_SaveDataList->EventSaveData;
  // The same name reads without an argument and writes with one. This changes the value in memory
  // only; Choose is what writes it to the device.
  saved.isSort(!saved.isSort());
}

void EventCharacterListOrder::Choose(MasterProxy& masters, const std::string& characterMasterCode) {
  // The code is moved before the save so that the stored list already has it. m_OperationSort is
  // not rebuilt here, so a list on screen keeps its order until SetEntries runs again.
  m_SaveDataList->EventSaveData->Replace(characterMasterCode);
  EventSpecialSave::Save(masters, masters, *m_SaveDataList);
}

void EventSpecialCharacterListManager::SetData(std::vector<Shared<EventCharacterListDTO>> entries,
                                               const Shared<EventSpecialDTO>& record) {
  // Kept before the loads start, because their callbacks read the record from the member and not
  // from the parameter.
  m_record = record;
  SetUpOrder(std::move(entries), *record);

  // The list is emptied in the same step that hands over the old icons, so m_IconList holds none
  // that are being destroyed.
  for (const auto& icon : std::exchange(m_IconList, {})) icon->Owner().Destroy();
  const EventMasterDTO& event = *record->EventMasterData();
  LoadAssetAsync<Sprite>(event.CharacterListTitleTextureName(), [this](Shared<Sprite> sprite) {
    m_ListTitleBgImage->SetSprite(sprite);
    m_ListTitleBgImage->SetEnabled(static_cast<bool>(sprite));
  });
  CreateIcons();
  ShowTotalPossession(*record);
  SetupCaptions();

  // The header arrives later through the callback, and its status, medal, points and rank are read
  // from m_record at that time.
  EventSpecialHeader::Create(
      AssetsBinder(), m_Slide->GetObject(), Bind(this, [this](Ref<EventSpecialHeader> header) {
        m_Header = header;
        StartTask(header->Init(m_record->EventStatus(), m_record->Medal(), m_record->Point(), m_record->Rank(),
                               m_record->EventMasterData()->HeaderTextureName()));
      }));
}

void EventSpecialCharacterListManager::SetupCaptions() {
  if (!m_StringList.empty() && GetProxy<EventProxy>().EventSpecialData()) {
    const Shared<EventDetailMasterDTO>& detail = m_record->EventDetailMaster();
    // Only the first caption takes the event item's name, or an empty string when the event has no
    // detail master. It has to be filled in before SetCaptions, which writes the strings as they
    // stand.
    m_StringList[0] = Format(m_StringList[0], detail ? detail->EventItemName() : "");
  }
  SetCaptions(m_StringList, m_TextList, m_TextColors);
}

/// The icons come once the backdrop and the two captions of the event are in, one after another.
void EventSpecialCharacterListManager::CreateIcons() {
  LoadBackdrop(*m_record, [this] {
    // The loads are nested because each icon receives both textures once, when it is made, and is
    // not updated when one comes later.
    LoadAssetAsync<Texture>(m_record->EventMasterData()->CharacterListRankTextureName(), [this](Shared<Texture> rank) {
      LoadAssetAsync<Texture>(m_record->EventMasterData()->CharacterListLevelTextureName(),
                              [this, rank](Shared<Texture> level) { CreateIcons(rank, level); });
    });
  });
}

void EventSpecialCharacterListManager::CreateIcons(const Shared<Texture>& rankTexture,
                                                   const Shared<Texture>& levelTexture) {
  const std::string& code = m_record->EventMasterData()->Code();
  for (const auto& entry : m_order.CurrentOrder()) {
    const auto icon = CreateCharacter(m_ScrollView, entry, rankTexture, levelTexture,
                                      m_order.GetRankMaster(GetProxy<MasterProxy>(), code, entry->Rank()));
    // The handler holds its own copy of the shared entry, so the entry stays alive for a tap long
    // after this loop has ended.
    icon->SetOnClick(Bind(this, [this, entry] { OnChoose(entry); }));
    m_IconList.push_back(icon);
  }
}

Ref<EventSpecialCharacterIcon> EventSpecialCharacterListManager::CreateCharacter(
    const Ref<GameObject>& parent, const Shared<EventCharacterListDTO>& entry, const Shared<Texture>& rankTexture,
    const Shared<Texture>& levelTexture, const Shared<EventCharacterRankMasterDTO>& rankMaster) {
  // m_CharacterListIcon holds the icon to be copied as well as the school lines, so the copy is
  // made from its inner object.
  const auto icon = Clone(m_CharacterListIcon->m_CharacterListIcon, parent)->GetComponent<EventSpecialCharacterIcon>();
  SetIconTransform(icon->GetObject(), parent);
  const auto& character = entry->CharacterMaster();
  const auto school = character ? character->SchoolMaster() : nullptr;
  // Without a character master or a school the line is null, and SetData then leaves the icon's
  // school place empty.
  icon->SetData(entry, school ? m_CharacterListIcon->GetSchoolLineObject(school->SchoolType()) : nullptr, rankTexture,
                levelTexture, rankMaster);
  return icon;
}

void SetIconTransform(const Ref<GameObject>& icon, const Ref<GameObject>& parent) {
  icon->SetParent(parent);
  // Position and scale are relative to the parent, so they are set after the icon has been placed
  // under it.
  icon->GetTransform().SetLocalPosition(Vec3{});
  icon->GetTransform().SetLocalScale({1, 1, 1});
  icon->SetActive(true);
}

void EventSpecialCharacterListManager::OnChoose(const Shared<EventCharacterListDTO>& entry) {
  // The choice is stored before the event is raised, since the listener leads away from this page.
  m_order.Choose(GetProxy<MasterProxy>(), entry->CharacterMasterCode());
  DispatchViewEvent(GOTO_CHARACTER_DETAIL, entry);
}

void EventSpecialCharacterListManager::onSortChange() {
  // Until SetEntries has run there is no save data, and flipping would dereference null.
  if (!m_order.HasEntries()) return;
  m_order.FlipSort();
  // SetIcon reads the order afresh, so the flip has to come before it.
  StartTask(SetIcon());
  ShowSortSwitch();
  PlaySe(SE::COM_OK);
}

Task EventSpecialCharacterListManager::SetIcon() {
  // Reorders the existing icons instead of making new ones. They are first moved out to the scroll
  // view's parent and disabled, then put back one frame later in the new order.
  const Ref<GameObject> holder = m_ScrollView->Parent();
  for (const auto& icon : m_IconList) {
    icon->GetObject()->SetParent(holder);
    icon->SetEnabled(false);
  }
  co_await NextFrame{};
  // The order is read after the wait, so a flip made in the meantime is already counted. Each icon
  // goes back as the last sibling, so the children end up in the order of this loop.
  for (const auto& entry : m_order.CurrentOrder()) {
    const auto found = std::ranges::find_if(m_IconList, [&](const Ref<EventSpecialCharacterIcon>& icon) {
      return icon && icon->GetCharacterDTO()->CharacterMasterCode() == entry->CharacterMasterCode();
    });
    // An entry whose icon has not been made yet is skipped; an icon without an entry in this order
    // stays outside and disabled.
    if (found == m_IconList.end()) continue;
    (*found)->GetObject()->SetParent(m_ScrollView);
    (*found)->GetObject()->SetAsLastSibling();
    (*found)->SetEnabled(true);
  }
}

// ---- The list pages

void EventCharacterListPage::InPage(Action<> callback) { m_Slide->onRightIn(std::move(callback)); }

void EventCharacterListPage::OutPage() { m_Slide->onRightOut(); }

void EventCharacterListPage::SetUpOrder(std::vector<Shared<EventCharacterListDTO>> entries,
                                        const EventSpecialDTO& record) {
  m_order.SetEntries(*this, std::move(entries), record.EventMasterData()->Code());
  // Comes after SetEntries, because the switch takes its state from the save data made there.
  ShowSortSwitch();
}

void EventCharacterListPage::ShowSortSwitch() const { m_order.ShowSortSwitch(m_SortOn, m_SortOff); }

void EventCharacterListPage::LoadBackdrop(const EventSpecialDTO& record, Action<> then) {
  const Shared<EventDetailMasterDTO>& detail = record.EventDetailMaster();
  const EventMasterDTO& event = *record.EventMasterData();
  LoadAssetAsync<Texture>(detail ? detail->OtherTextureName() : event.OtherTextureName(),
                          [this, then = std::move(then)](Shared<Texture> bg) {
                            m_BgImage->SetTexture(bg);
                            m_BgImage->SetEnabled(static_cast<bool>(bg));
                            // Runs even when no texture came, so a missing backdrop does not hold
                            // back the icons.
                            then();
                          });
}

void EventCharacterListPage::ShowTotalPossession(const EventSpecialDTO& record) {
  m_TotalPossession =
      Clone(m_TotalPossessionPrefab, m_TotalPossessionParent)->GetComponent<EventSpecialTotalPossession>();
  m_TotalPossession->GetObject()->SetActive(true);
  const Shared<EventDetailMasterDTO>& detail = record.EventDetailMaster();
  // Without a detail master the unit is passed as absent, not as an empty string.
  m_TotalPossession->Setup(detail ? std::optional(detail->ItemUnitName()) : std::nullopt);
  m_TotalPossession->UpdateTotal(record.UsablePoint());
  LoadAssetAsync<Texture>(record.EventMasterData()->IconGiftTextureName(), [this](Shared<Texture> texture) {
    // With no texture, the icon already on the copy is left alone.
    if (texture) m_TotalPossession->SetupIcon(texture);
  });
}

}  // namespace tunora
