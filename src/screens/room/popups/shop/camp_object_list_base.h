#pragma once

#include "foundation/async/answer.h"
#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/common/camp_object_room.h"
#include "screens/room/popups/shop/camp_object_content.h"
#include "screens/room/popups/shop/camp_object_list_slide.h"
#include "screens/room/world/objects/camp_object_placement.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class CampObject;
class CampShopBuyDTO;
class CampShopPurchaseCheck;
class ScrollRect2Button;

/// The strip shared by the room's shop and warehouse: one row of pages under main-category tabs and, for the four
/// object categories, sub-category tabs. It binds the records to a pool of at most 17 entries, which it moves and
/// refills while the strip scrolls, and slides its panel in and out.
class CampObjectListBase : public BaseView {
  COMPONENT(CampObjectListBase, BaseView);

 public:
  using Records = std::vector<Shared<CampObjectData>>;

  static constexpr int CONTENTS_BOX_NUM = 17;

  enum ObjectListMainCategory {
    MAIN_CATEGORY_FURNITURE = 1,
    MAIN_CATEGORY_LIFE = 2,
    MAIN_CATEGORY_SPACE = 3,
    MAIN_CATEGORY_FACILITY = 4,
    MAIN_CATEGORY_RECOMMEND = 10,
    MAIN_CATEGORY_FAVORITE = 11,
    MAIN_CATEGORY_ACQUISITION = 12,
  };
  enum class ContentSortType { CONTENTS_SORT_NONE, CONTENTS_SORT_ACQUISITION, CONTENTS_SORT_RECOMEND_ID };

  /// What the main menu and the interface do for the list.
  struct Menu {
    CampMenuStateSwitch switchState;
    /// The command bar's layout for a step, and the message over the room (shown, then whether for a wall).
    Action<int> switchControlMenu;
    Action<bool, bool> message;
    /// The count of pieces placed shown again.
    Action<> updateTotalCount;
    /// The room's menus take taps again (true) or not.
    Action<bool> enableBaseUI;
    /// What the object's information's try button does; the cards' menu fills the information.
    Action<Action<>> setTryAction;
    CampObjectContent::Menu cards;
  };
  /// What the objects' controller does for the list.
  struct Objects {
    /// A piece of the record brought into the room, with its node or none.
    Action<Shared<CampObjectData>, Action<Ref<GameObject>>> add;
    /// Whether the piece in hand comes from the shop.
    Action<bool> setFromShop;
    Action<CampObjectPlacement::ControlState> setState;
    std::function<bool()> isFloorOrWallInHand;
    std::function<Ref<CampObject>()> current;
    std::function<Shared<CampObjectData>(const std::string&)> find;
    // After a purchase: the piece set where it stands (for a purchase where it stands) and its works started with
    // the server, the counts bought and set, the piece put away, the new floor or wall dropped, and the purchased
    // piece taken as the player's.
    Action<bool, bool> lateSetup;
    Action<> startWorks;
    Action<Shared<CampObjectData>, int, int, Shared<CampShopBuyDTO>> updateQuantity;
    Action<> putAway;
    Action<> dropNewFloorAndWall;
    Action<> adoptPurchased;
  };
  void Initialize(Menu menu, Objects objects);
  /// The request that marks a record's object a favourite of the player's (true) or no more.
  using SetFavorite = std::function<Answer<>(const std::string& code, bool favorite)>;
  void SetFavorites(SetFavorite setFavorite) { m_setFavorite = std::move(setFavorite); }

  void ShopSetup(const Records& records);
  /// Takes the records that the player owns; it may run any number of times.
  void WarehouseSetup(const Records& records);

  void SelectedMainCategory(int category, bool resetScroll);
  // The tabs: a category, from the start of its strip.
  void OnMainTab(int category) { SelectedMainCategory(category, true); }
  void OnSubTab(int category) { SelectedSubCategory(category, true); }
  void SelectedSubCategory(int category, bool resetScroll);
  void SwitchSubCategory(int category, bool resetScroll);
  void UpdateCategoryContents();
  /// Refills the strip for those categories, leaving the current ones as they are.
  void UpdateCategoryContents(int mainCategory, int subCategory);
  Records GetCategoryObject(int mainCategory, int subCategory);
  void ContentsAdjust(Records& records, ContentSortType sortType);

  virtual void ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture);
  virtual void UpdateContent(const Shared<CampObjectData>& data);
  /// Fills every card again from its own record.
  void RefreshContent();
  /// Copies the counters, level and grade of that record into the list's record of the same object; its limit and
  /// master stay.
  void UpdateContentData(const Shared<CampObjectData>& data);
  /// The list's record of the object of that code; none for an empty code or one that it does not list.
  Shared<CampObjectData> GetContentData(const std::string& code) const;
  const Records& GetAllContentData() const { return m_ObjectDataList; }
  /// The first card, along the strip's children, that shows the object of that code, or none.
  Ref<CampObjectContent> GetContent(const std::string& code) const;
  std::vector<Ref<CampObjectContent>> GetAllContent() const;
  /// Takes every card off the strip; unlike a fill that finds nothing, it leaves the word of an empty list as it is.
  void DisableContent();
  /// What the room's object records call on the list as the counts change.
  CampObjectList ForRecords();

  /// Opens on the list's own default category, or where it was left.
  void ContentOpen(bool defaultCategory);
  void UpdateTotalUseNum(int count, int limit);

  // The panel's slide, done by its own part.
  void OpenMenu(Action<> finish) { m_Slide->Open(std::move(finish)); }
  void CloseMenu(Action<> finish) { m_Slide->Close(std::move(finish)); }
  bool IsOpen() const { return m_Slide->IsOpen(); }
  bool IsMoving() const { return m_Slide->IsMoving(); }

 protected:
  void OnUpdate() override;
  /// The list's own first category: recommended in the shop, acquisition order in the warehouse.
  int DefaultCategory() const { return m_IsShop ? MAIN_CATEGORY_RECOMMEND : MAIN_CATEGORY_ACQUISITION; }
  void SetPageWidth();

  bool m_IsShop = false;
  Menu m_menu;
  SetFavorite m_setFavorite;
  Objects m_objects;
  Ref<CampShopPurchaseCheck> m_PurchaseCheck;
  Shared<CampObjectData> m_CurrentObjectData;
  Ref<ScrollRect2Button> m_ScrollRect;
  Vec2 m_ContentSize{220, 300};
  Vec2 m_ContentSpace{12, 0};
  Ref<GameObject> m_ContentParent;

 private:
  void CreateContents(const Records& records, int firstIndex);
  void WireContent(const Ref<CampObjectContent>& content);
  void FillContent(const Ref<CampObjectContent>& content, const Shared<CampObjectData>& data);
  void Refill(int mainCategory, int subCategory);
  void MarkTab(const Ref<GameObject>& tab, bool isCurrent, Color currentColor);
  void OnBuy(const Ref<CampObjectContent>& content);
  void OnFavorite(const Ref<CampObjectContent>& content);
  Task ToggleFavorite(Ref<CampObjectContent> content, Shared<CampObjectData> data);
  void OnSet(const Ref<CampObjectContent>& content);

  bool m_IsSetupEnd = false;
  Ref<Text> m_TotalUseNum;
  Ref<Text> m_TotalUseLimit;
  Ref<GameObject> m_MainCategory;
  std::vector<Ref<GameObject>> m_MainCategoryTab;
  Ref<GameObject> m_SubCategory;
  /// One group of tabs for each of the main categories 1 to 4.
  std::vector<Ref<GameObject>> m_SubCategorys;
  std::vector<Ref<GameObject>> m_SubCategoryTabs;
  Ref<CampObjectContent> m_ObjectContent;
  Ref<GameObject> m_AlertText;
  /// Left, right, top and bottom.
  Vec4 m_ContentPadding{24, 24, 0, 0};
  Records m_ResultObject;
  int m_CurrentMainCategory = -1;
  int m_CurrentSubCategory = -1;
  Records m_ObjectDataList;
  Ref<CampObjectListSlide> m_Slide;
};

}  // namespace tunora
