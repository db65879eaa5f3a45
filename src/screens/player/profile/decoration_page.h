/*
 * Declares the screen where a player picks decorations for the five profile slots, along with the
 * icon store, grid and filter dialog it works with. The owning scene creates the icon store, hands
 * it to the page's Setup with the profile and a slot index, awaits SetupSync and then calls
 * SlideIn. To save, the chosen slots travel to the scene in the update event; the scene makes the
 * request and, if it succeeds, slides the page out. Cancel is also an event, so the scene decides
 * how the page is left.
 */
#pragma once

#include "records/profile/filter_value.h"
#include "records/profile/profile_dto.h"
#include "scenes/feature_dialogs/school_filter_dialog.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Button;
class GridLayout;
class Toggle;
}  // namespace engine

namespace tunora {

class DecorationDetailDialog;
class DecorationIcon;
class DecorationMasterDTO;
class Slide;

namespace DecorationPageEvent {
// The scene answers this by putting the decoration list title in its header.
inline constexpr ViewEvent<> EVENT_DECORATIONPAGE_PAGEREADY{"EVENT_DECORATIONPAGE_PAGEREADY"};
// Takes the same path as the header's back button, so a cancel with changed slots still brings up
// the question about saving.
inline constexpr ViewEvent<> EVENT_DECORATIONPAGE_CANCEL{"EVENT_DECORATIONPAGE_CANCEL"};

// The scene copies the slots from first to last into the list it saves, so an entry's position
// carries over unchanged.
struct Param {
  ProfileDTO::Slots Decorations;
};
/// With a Shared<Param>: the five slots to save.
inline constexpr ViewEvent<Shared<DecorationPageEvent::Param>> EVENT_DECORATIONPAGE_UPDATE{
    "EVENT_DECORATIONPAGE_UPDATE"};
}  // namespace DecorationPageEvent

/// An icon for each decoration on offer, made once for each visit of the editor and lent to the grid.
class DecorationIconManager : public Component {
  COMPONENT(DecorationIconManager, Component);

 public:
  struct IconElement {
    Ref<DecorationIcon> m_DecorationIcon;
    Shared<DecorationMasterDTO> m_DecorationMasterDTO;
  };

  // The scene calls this once, straight after adding the component, with the masters listed by the
  // profile proxy. Later visits to the page within the same scene skip it and reuse the icons.
  void CreateDecorationIcons(const Ref<UIIconBuilder>& iconBuilder, const Ref<GameObject>& parent,
                             const std::vector<Shared<DecorationMasterDTO>>& masters,
                             const Shared<IAssetsBinder>& binder);
  void DetachAll();
  // Hands out the live map, not a copy. Iteration follows key order, which need not be the order
  // of the masters passed in.
  const std::map<std::string, IconElement>& IconsDic() const { return m_Icons; }

 private:
  std::map<std::string, IconElement> m_Icons;
  Ref<GameObject> m_Parent;
};

namespace DecorationIconListEvent {
// With the icon (a Ref<DecorationIcon>).
inline constexpr ViewEvent<Ref<DecorationIcon>> EVENT_DECORATIONICONLIST_CLICK{"EVENT_DECORATIONICONLIST_CLICK"};
inline constexpr ViewEvent<Ref<DecorationIcon>> EVENT_DECORATIONICONLIST_LONGPRESS{
    "EVENT_DECORATIONICONLIST_LONGPRESS"};
}  // namespace DecorationIconListEvent

/// The grid of decorations, owned or not, filled a few at a frame.
class DecorationIconList : public BaseView {
  COMPONENT(DecorationIconList, BaseView);

 public:
  using OwnedMap = std::map<std::string, Shared<DecorationDTO>>;

  // The owned map is taken by value, so entries the caller later adds to or removes from its own
  // map do not reach the grid.
  void Setup(Ref<DecorationIconManager> manager, const std::vector<Shared<DecorationMasterDTO>>& masters,
             OwnedMap owned, Action<> createdCallback);
  void Create(std::vector<Shared<DecorationMasterDTO>> masters);
  void SetSelectIcons(const std::vector<Shared<DecorationMasterDTO>>& masters);
  void SetDisableIcons(const std::vector<Shared<DecorationMasterDTO>>& masters);
  void SetEnable(const Shared<DecorationMasterDTO>& master, bool isEnabled);
  void onIconLoadUpdate();
  const std::vector<Ref<DecorationIcon>>& Icons() const { return m_IconList; }

 private:
  void OnStart() override;
  // Takes the list by value because this is a coroutine: a reference could outlive the caller's
  // vector once the task is suspended between frames.
  Task CreateCo(std::vector<Shared<DecorationMasterDTO>> masters);
  void SelectedMark(const Ref<DecorationIcon>& icon, bool isSelected);
  const DecorationIconManager::IconElement* Find(const Shared<DecorationMasterDTO>& master) const;
  bool IsListed(const std::vector<DecorationIconManager::IconElement>& list, const DecorationMasterDTO& master) const;

  Ref<GameObject> m_Content;
  Ref<GameObject> m_ScrollViewRect;
  Ref<GameObject> m_ContentRect;
  Ref<GridLayout> m_GridLayoutGroup;
  Ref<GameObject> m_SelectedMarkPrefab;

  std::vector<Ref<DecorationIcon>> m_IconList;
  Ref<DecorationIconManager> m_IconManager;
  TaskHandle m_CreateCoroutine;
  Action<> m_CreatedCallback;
  OwnedMap m_DecorationDic;
  std::vector<DecorationIconManager::IconElement> m_selectedIcons;
  std::vector<DecorationIconManager::IconElement> m_disabledIcons;
};

namespace DecorationFilterDialogEvent {
struct Param {
  std::vector<int> filters;
};

/// The page closes the dialog once the grid shows what the filters let through.
inline constexpr ViewEvent<Shared<Param>> EVENT_DECORATIONFILTERDIALOG_DECIDE{"EVENT_DECORATIONFILTERDIALOG_DECIDE"};
}  // namespace DecorationFilterDialogEvent

/// Filters the decorations by owned, not owned, of no school, and by school.
class DecorationFilterDialog : public SchoolFilterDialog {
  COMPONENT(DecorationFilterDialog, SchoolFilterDialog);

 public:
  /// With no filters, every box is on.
  void Setup(const std::optional<std::vector<int>>& filters, const FilterTable& filterDic);

 protected:
  void OnDecide() override;

 private:
  Ref<Toggle> m_GainedToggle;
  Ref<Toggle> m_UngainedToggle;
  Ref<Toggle> m_OtherToggle;
};

/// Where the player chooses which owned decoration sits in which of the five slots. Slot 0 is never emptied.
class DecorationPage : public UIBasePage {
  COMPONENT(DecorationPage, UIBasePage);

 public:
  // Must run before SetupSync and SlideIn. The slot counts from 0, and the scene passes 0 when the
  // click that opened the page carried no index.
  void Setup(const Shared<ProfileDTO>& profile, int slot, Ref<DecorationIconManager> manager);
  // The scene awaits this before SlideIn, with its loading view up, so slow work here delays the
  // page's entrance.
  Task SetupSync();
  void SlideIn(Action<> callback = {});
  // The scene uses the callback to clear its reference to the page.
  void SlideOut(Action<> callback = {});
  /// Whether any slot holds another decoration than when the page opened.
  bool IsUpdateDecorations() const;
  // The scene calls this with false when the player answers yes to saving on the way out. Back is
  // blocked while that question is open, and on the yes path it is the update event's handling
  // that releases it, so this call has to lead to that event.
  void OnDecide(bool isPlayDecideSE);
  const ProfileDTO::Slots& Decorations() const { return m_Decorations; }
  int Slot() const { return m_Slot; }

  void OnNormal();
  void OnLimited();
  void OnFilterDialog();
  void OnRemove();
  // Lets a handler without arguments decide with the sound flag on. Because the name is
  // overloaded, a pointer to OnDecide needs a target type that picks one of the two.
  void OnDecide() { OnDecide(true); }
  void OnCancel();
  void OnEmptyClick(int slot);
  void OnExit() override;

 private:
  void OnStart() override;
  void BuildGrid(std::vector<Shared<DecorationMasterDTO>> masters);
  void ShowGridMode(bool isNormal);
  void SetFilterMark();
  void SetSlotDecoration(int slot, const Shared<DecorationDTO>& decoration);
  void SelectSlot(int slot);
  void UpdateRemoveButton();
  void OnSetDecoration(const Shared<DecorationDTO>& decoration);
  void RefreshMarks();
  void EnableDecide();
  void OpenDetail(const Shared<DecorationMasterDTO>& master);
  void OnGridClick(const Ref<DecorationIcon>& icon);
  void OnFilterDecide(const Shared<DecorationFilterDialogEvent::Param>& param);

  std::string m_NormalButtonWord;
  std::string m_LimitedButtonWord;
  std::string m_FilterButtonWord;
  std::string m_RemoveButtonWord;
  std::string m_CancelButtonWord;
  std::string m_DecideButtonWord;
  std::string m_DescriptionWord;
  std::string m_RemoveButtonDisableWord;
  std::string m_DecorationDetailDialogPrefabPath;

  Ref<Text> m_NormalButtonText;
  Ref<Text> m_LimitedButtonText;
  Ref<Text> m_FilterButtonText;
  Ref<Text> m_RemoveButtonText;
  Ref<Text> m_CancelButtonText;
  Ref<Text> m_DecideButtonText;
  Ref<Text> m_DescriptionText;
  Ref<Text> m_RemoveButtonDisableText;
  Ref<Button> m_NormalButton;
  Ref<Button> m_LimitedButton;
  Ref<Button> m_FilterButton;
  Ref<Button> m_DecideButton;
  Ref<Button> m_RemoveButton;
  Ref<GameObject> m_DecideMask;
  Ref<GameObject> m_RemoveMask;
  Ref<GameObject> m_FilterOn;
  Ref<GameObject> m_FilterOff;
  Ref<GameObject> m_DescriptionLine;
  std::vector<Ref<Button>> m_EmptyButtons;
  std::vector<Ref<GameObject>> m_IconParents;
  std::vector<Ref<GameObject>> m_SelectedMarks;
  Ref<Slide> m_Slide;
  Ref<DecorationIconList> m_DecorationIconList;
  Ref<DecorationFilterDialog> m_DecorationFilterDialog;

  ProfileDTO::Slots m_Decorations;
  // The slots as they were on opening, the baseline for IsUpdateDecorations. A slot changed from A
  // to B and back to A counts as unchanged.
  ProfileDTO::Slots m_PrevDecorations;
  int m_Slot = 0;
  DecorationIconList::OwnedMap m_DecorationDic;
  std::map<std::string, Ref<DecorationIcon>> m_SlotDecorationIcons;
  FilterTable m_FilterDic;
  std::vector<int> m_Filters;
  // The scene keeps this manager between page visits and passes the same one again, so its icons
  // must survive the end of this page.
  Ref<DecorationIconManager> m_DecorationIconManager;
  Ref<DecorationDetailDialog> m_DecorationDetailDialog;
  bool m_IsDecided = false;
};

}  // namespace tunora
