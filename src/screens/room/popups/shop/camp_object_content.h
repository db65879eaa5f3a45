#pragma once

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_object_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class CampObjectCardPicture;
class UIIconBuilder;

/// One card of the shop's or the warehouse's strip: the object's picture, name, effect and marks, and either the
/// shop's price, bought count and buy button or the warehouse's free count and set button. The strip rebinds it to
/// other records as it scrolls, so every fill sets every part of it.
class CampObjectContent : public BaseView {
  COMPONENT(CampObjectContent, BaseView);

 public:
  enum DisableCoverPattern { DISABLE_GOLD_SHORTAGE, DISABLE_PULSEGEM_SHORTAGE, DISABLE_CONSTRAINT, DISABLE_LIMIT };

  /// What the list's menu does for its cards.
  struct Menu {
    /// The gold shown, against which a shop card's price is set.
    std::function<int()> gold;
    /// Whether the icons of an object category (main category × 100 + sub-category) are loaded, the icon builder,
    /// and the load of a picture of the scene's packs by name.
    std::function<bool(const std::string&)> iconsLoaded;
    std::function<Ref<UIIconBuilder>()> icons;
    Action<std::string, Action<Shared<Texture>>> fetchPicture;
    /// The main menu's state switch, which the information that a card opens uses.
    CampMenuStateSwitch switchState;
    /// The object's information filled for a record of the shop (true) or the storage; `ready` runs once it is.
    Action<bool, Shared<CampObjectData>, Action<>> fillInfo;
    /// A shop card's information opened as its Buy button opens it, with the card's object to try.
    Action<Ref<CampObjectContent>> openForPurchase;
  };
  /// Set once, as the list makes the card.
  void SetMenu(Menu menu) { m_menu = std::move(menu); }
  void InitializeObjectContent(const Shared<CampObjectData>& data, bool isShop);
  void UpdateObjectContent(const Shared<CampObjectData>& data);
  /// Takes the four counters of the record and rewrites only the count.
  void ContentUpdate(const Shared<CampObjectData>& data);
  /// The floor or wall is laid in this room.
  void UsedFloorAndWall(bool isUse);
  void CheckIconLoad();

  const Shared<CampObjectData>& ObjectData() const { return m_ObjectData; }
  int ContentIndex() const { return m_ContentIndex; }
  void SetContentIndex(int index) { m_ContentIndex = index; }
  Ref<Button> GetSetButton() const;
  Ref<Button> GetBuyButton() const;
  Ref<Button> GetFavoriteButton() const { return m_FavoriteButton; }
  const Shared<Texture>& GetIconTexture() const;
  Ref<GameObject> IconObject() const;

 private:
  void ShowCover(int pattern);
  void OnInfo();

  Shared<CampObjectData> m_ObjectData;
  Ref<CampObjectCardPicture> m_Picture;
  Ref<Text> m_ObjectName;
  bool m_ShopContent = false;
  Ref<Text> m_ObjectNum;
  Ref<GameObject> m_ObjectNumBox;
  Ref<Text> m_ObjectMaxNum;
  /// The gold mark and the gem mark.
  std::vector<Ref<GameObject>> m_CurrencyIcons;
  Ref<Text> m_ObjectValue;
  Ref<GameObject> m_SetButton;
  Ref<GameObject> m_BuyButton;
  /// By DisableCoverPattern; the warehouse's none-left cover is the first.
  std::vector<Ref<GameObject>> m_DisableCovers;
  /// On the locked cover of a shop card: what unlocks the object.
  Ref<Text> m_ConstraintText;
  Ref<Button> m_InfoButton;
  Ref<Button> m_FavoriteButton;
  /// Shown while the object is one of the player's favourites.
  Ref<GameObject> m_FavoriteOn;
  Ref<GameObject> m_NewIcon;
  Ref<GameObject> m_LimitedIcon;
  Ref<GameObject> m_ActionIcon;
  Ref<GameObject> m_EffectIcon;
  Ref<GameObject> m_SpecialIcon;
  Ref<Text> m_EffectDescription;
  Ref<GameObject> m_AlartText;
  Ref<Text> m_CharaName;
  Menu m_menu;
  int m_ContentIndex = 0;
  int m_Quantiry = 0;
};

}  // namespace tunora
