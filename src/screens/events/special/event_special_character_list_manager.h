#pragma once

#include "scenes/icons/ui_icon.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Scrollbar;
class Texture;
}  // namespace engine

namespace tunora {

class EventCharacterListDTO;
class EventCharacterRankMasterDTO;
class EventMasterDTO;
class EventSpecialDTO;
class EventSpecialHeader;
class EventSpecialTotalPossession;
class MasterProxy;
class Slide;
class UICharacterListIcon;
struct EventSpecialSaveDataList;

/// One character of an event's list: the small card picture, the name, the event rank and the way to the next.
class EventCharacterListIcon : public UIIcon {
  COMPONENT(EventCharacterListIcon, UIIcon);

 public:
  /// At the rank cap the gauge is full and the max mark shows.
  void SetData(const Shared<EventCharacterListDTO>& entry, const Ref<GameObject>& schoolLine,
               const Shared<EventCharacterRankMasterDTO>& rankMaster);
  void NewOff();

  const Shared<EventCharacterListDTO>& GetCharacterDTO() const { return m_entry; }

 private:
  Ref<RawImage> m_Icon;
  Ref<Text> m_CharacterName;
  Ref<Text> m_TrustLevel;
  Ref<Scrollbar> m_TrustExpBar;
  Ref<GameObject> m_NewObj;
  Ref<GameObject> m_MaxObj;
  Ref<GameObject> m_SchoolObj;
  Shared<EventCharacterListDTO> m_entry;
};

/// The special event's icon, with the event's own captions of the level and the rank.
class EventSpecialCharacterIcon : public EventCharacterListIcon {
  COMPONENT(EventSpecialCharacterIcon, EventCharacterListIcon);

 public:
  void SetData(const Shared<EventCharacterListDTO>& entry, const Ref<GameObject>& schoolLine,
               const Shared<Texture>& rankTexture, const Shared<Texture>& levelTexture,
               const Shared<EventCharacterRankMasterDTO>& rankMaster);

 private:
  Ref<RawImage> m_LevelImage;
  Ref<RawImage> m_RankImage;
};

/// The valentine event's icon, which the lists of its characters share.
class ValentineCharacterListIcon : public EventCharacterListIcon {
  COMPONENT(ValentineCharacterListIcon, EventCharacterListIcon);
};

/// Places a made icon under its parent, at the origin and unscaled, and shows it.
void SetIconTransform(const Ref<GameObject>& icon, const Ref<GameObject>& parent);
/// "{0:#,0}".
std::string NumDisp(int n);

// What the special and valentine lists share.

/// The characters' own order: by their masters' order index.
std::vector<Shared<EventCharacterListDTO>> OwnOrder(std::vector<Shared<EventCharacterListDTO>> entries);
/// The entries by the saved positions, lowest first.
std::vector<Shared<EventCharacterListDTO>> SavedOrder(const EventSpecialSaveDataList& saved,
                                                      const std::vector<Shared<EventCharacterListDTO>>& entries);
/// The saved order of this event, reused while it names exactly these characters, else made anew in their order.
Shared<EventSpecialSaveDataList> CreateSaveData(UIBasePage& page,
                                                const std::vector<Shared<EventCharacterListDTO>>& entries,
                                                const std::string& eventCode);
/// The packs that a list of the event's characters shows: the event's, its detail's, and each character's card.
PackPaths CharacterListPacks(const EventMasterDTO& event, const EventSpecialDTO& record,
                             const std::vector<Shared<EventCharacterListDTO>>& entries);
/// Each caption its string, in its colour when it has one.
void SetCaptions(const std::vector<std::string>& strings, const std::vector<Ref<Text>>& texts,
                 const std::vector<std::string>& colors);

/// What a list page of the special or the valentine event keeps of its characters: both orders, the saved choice
/// between them with the order of recent choice, and the rank masters that its icons have looked up.
class EventCharacterListOrder {
 public:
  /// The entries in their own order, and in the saved order of recent choice of this event, which is made anew when it
  /// no longer names exactly these characters.
  void SetEntries(UIBasePage& page, std::vector<Shared<EventCharacterListDTO>> entries, const std::string& eventCode);
  /// Cached after the first lookup.
  Shared<EventCharacterRankMasterDTO> GetRankMaster(MasterProxy& masters, const std::string& eventCode, int rank);
  /// The order of recent choice when that is the choice, else the characters' own.
  const std::vector<Shared<EventCharacterListDTO>>& CurrentOrder() const;
  bool HasEntries() const { return static_cast<bool>(m_SaveDataList); }
  /// The switch's two faces for the choice.
  void ShowSortSwitch(const Ref<GameObject>& sortOn, const Ref<GameObject>& sortOff) const;
  /// The other order; it is stored with the next character chosen.
  void FlipSort();
  /// That character to the front of the order of recent choice, stored on the device with the choice of order.
  void Choose(MasterProxy& masters, const std::string& characterMasterCode);

 private:
  Shared<EventSpecialSaveDataList> m_SaveDataList;
  std::vector<Shared<EventCharacterListDTO>> m_CharacterSort;
  std::vector<Shared<EventCharacterListDTO>> m_OperationSort;
  std::map<std::string, Shared<EventCharacterRankMasterDTO>> m_RankMaster;
};

/// What the list pages of the special and the valentine event share round their icons: the captions, the backdrop,
/// the slide, the switch between the two orders, and the total of points that can still be given.
class EventCharacterListPage : public UIBasePage {
  COMPONENT(EventCharacterListPage, UIBasePage);

 public:
  void InPage(Action<> callback = {});
  void OutPage();

 protected:
  /// The entries in both orders, with the switch showing the saved choice.
  void SetUpOrder(std::vector<Shared<EventCharacterListDTO>> entries, const EventSpecialDTO& record);
  void ShowSortSwitch() const;
  /// The backdrop of the event's detail, or of the event; `then` once it is in.
  void LoadBackdrop(const EventSpecialDTO& record, Action<> then);
  /// The points that can still be given, with the event's unit and icon.
  void ShowTotalPossession(const EventSpecialDTO& record);

  std::vector<std::string> m_StringList;
  std::vector<Ref<Text>> m_TextList;
  std::vector<std::string> m_TextColors;
  Ref<Slide> m_Slide;
  EventCharacterListOrder m_order;

 private:
  Ref<RawImage> m_BgImage;
  Ref<GameObject> m_SortOn;
  Ref<GameObject> m_SortOff;
  Ref<GameObject> m_TotalPossessionParent;
  Ref<GameObject> m_TotalPossessionPrefab;
  Ref<EventSpecialTotalPossession> m_TotalPossession;
};

/// The special event's characters, in their own order or in the order of recent choice that the device remembers.
/// A tap on one moves it to the front of that order and raises "gotoCharacterDetail" with its entry.
class EventSpecialCharacterListManager : public EventCharacterListPage {
  COMPONENT(EventSpecialCharacterListManager, EventCharacterListPage);

 public:
  static constexpr ViewEvent<Shared<EventCharacterListDTO>> GOTO_CHARACTER_DETAIL{"gotoCharacterDetail"};

  void SetData(std::vector<Shared<EventCharacterListDTO>> entries, const Shared<EventSpecialDTO>& record);
  /// Flips between the two orders; the choice is stored with the next character chosen.
  void onSortChange();

  const std::vector<Ref<EventSpecialCharacterIcon>>& Icons() const { return m_IconList; }

 private:
  Ref<EventSpecialCharacterIcon> CreateCharacter(const Ref<GameObject>& parent,
                                                 const Shared<EventCharacterListDTO>& entry,
                                                 const Shared<Texture>& rankTexture,
                                                 const Shared<Texture>& levelTexture,
                                                 const Shared<EventCharacterRankMasterDTO>& rankMaster);
  void CreateIcons();
  void CreateIcons(const Shared<Texture>& rankTexture, const Shared<Texture>& levelTexture);
  Task SetIcon();
  void OnChoose(const Shared<EventCharacterListDTO>& entry);
  void SetupCaptions();

  Ref<Image> m_ListTitleBgImage;
  Ref<GameObject> m_ScrollView;
  Ref<UICharacterListIcon> m_CharacterListIcon;

  Ref<EventSpecialHeader> m_Header;
  std::vector<Ref<EventSpecialCharacterIcon>> m_IconList;
  Shared<EventSpecialDTO> m_record;
};

}  // namespace tunora
