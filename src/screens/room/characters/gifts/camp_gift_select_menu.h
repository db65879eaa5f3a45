#pragma once

#include <vector>

#include "scenes/view/base_view.h"
#include "screens/room/characters/gifts/camp_gift_content.h"
#include "screens/room/characters/gifts/camp_gift_pages.h"

namespace tunora {

class ItemDTO;
class ScrollRect2Button;

/// The gifts that the player holds (and those the list shows even when none are held), four a line, cheapest first.
class CampGiftSelectMenu : public BaseView {
  COMPONENT(CampGiftSelectMenu, BaseView);

 public:
  static constexpr int COLUMNS = 4;

  void Initialize(CampGiftPages pages);
  void ContentSetup(const std::vector<Shared<ItemDTO>>& items);
  /// A row for one more item, where the list shows it.
  void AddContent(const Shared<ItemDTO>& item);
  void ContentsAdjust();
  Ref<CampGiftContent> GetGiftContent(const std::string& code) const;
  // The count of the row of that item, changed by that many or set; false when the list has no row for it.
  bool UpdateGiftQuantity(const std::string& code, int change);
  bool UpdateGiftTotalQuantity(const std::string& code, int count);
  /// The counts of the items held now: each listed row takes its item's count, and an item without a row gains one.
  void ShowItemsHeld(const std::vector<Shared<ItemDTO>>& items);
  const std::vector<Ref<CampGiftContent>>& GiftContents() const { return m_GiftContents; }

 protected:
  void OnUpdate() override;

 private:
  bool Listed(const ItemDTO& item) const;
  void CreateContent(const Shared<ItemDTO>& item);
  void SortingGiftContent();

  Ref<GameObject> m_ContentParent;
  Ref<CampGiftContent> m_GiftContent;
  Vec2 m_ContentSize{200, 250};
  Vec2 m_ContentSpace{16, 16};
  /// Left, right, top, bottom.
  Vec4 m_ContentPadding{16, 16, 16, 16};
  Ref<ScrollRect2Button> m_ScrollRect;
  /// Shown while the list has no row.
  Ref<GameObject> m_Empty;
  CampGiftPages m_pages;
  std::vector<Ref<CampGiftContent>> m_GiftContents;
  bool m_IsSetupEnd = false;
  int m_BeforePage = -1;
};

}  // namespace tunora
