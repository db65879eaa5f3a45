#include "screens/room/popups/shop/camp_object_list_base.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/lists/scroll_rect_2_button.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/shop/camp_object_content.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/popups/shop/camp_tab.h"

namespace tunora {
namespace {

constexpr int MOVES_PER_FRAME = 5;
const Color SUB_TAB_CURRENT{0.85f, 0.01f, 0.37f, 1};

/// The tab of a sub-category within its group; the children between the tabs carry no button.
int SubCategoryTabIndex(int subCategory) {
  switch (subCategory) {
    case 10:
    case 20:
    case 30:
    case 40: return 0;
    case 11:
    case 21:
    case 31:
    case 50: return 2;
    case 12:
    case 22:
    case 32:
    case 70: return 4;
    case 60: return 6;
    default: return -1;
  }
}

}  // namespace

DESCRIBE(CampObjectListBase) {
  REQUIRED_FIELDS(m_ContentParent, m_MainCategoryTab, m_SubCategory, m_SubCategorys, m_ScrollRect, m_ObjectContent,
                  m_Slide, m_TotalUseNum, m_TotalUseLimit);
  FIELDS(m_IsShop, m_MainCategory, m_AlertText, m_ContentSize, m_ContentSpace, m_ContentPadding, m_PurchaseCheck);
  ACTIONS(OnMainTab, OnSubTab);
}

void CampObjectListBase::Initialize(Menu menu, Objects objects) {
  m_menu = std::move(menu);
  m_menu.cards.openForPurchase = Bind(this, &CampObjectListBase::OnBuy);
  m_objects = std::move(objects);
}

void CampObjectListBase::SetPageWidth() { m_ScrollRect->SetPageWidth(m_ContentSize.x + m_ContentSpace.x); }

// ---- Set-up

void CampObjectListBase::ShopSetup(const Records& records) {
  if (m_IsSetupEnd) return;
  m_ObjectDataList = records;
  m_SubCategoryTabs.clear();
  CreateContents(records, 0);
  Records sorted = records;
  ContentsAdjust(sorted, ContentSortType::CONTENTS_SORT_RECOMEND_ID);
  SelectedMainCategory(DefaultCategory(), true);
  m_ScrollRect->ResetPosition();
  m_IsSetupEnd = true;
}

void CampObjectListBase::WarehouseSetup(const Records& records) {
  Records kept;
  for (const auto& data : records)
    if (data && data->roomObjectQuantity > 0) kept.push_back(data);
  m_ObjectDataList = kept;
  m_SubCategoryTabs.clear();
  if (!m_IsSetupEnd) {
    CreateContents(kept, 0);
    m_IsSetupEnd = true;
  } else {
    // A kind bought after the room opened needs an entry of its own while the pool is not full; none is ever
    // destroyed.
    const int wanted = std::min(CONTENTS_BOX_NUM, static_cast<int>(kept.size()));
    const int have = m_ContentParent->ChildCount();
    if (have < wanted) CreateContents(Records(kept.begin() + have, kept.begin() + wanted), have);
  }
  ContentsAdjust(kept, ContentSortType::CONTENTS_SORT_ACQUISITION);
  m_ScrollRect->ResetPosition();
}

void CampObjectListBase::CreateContents(const Records& records, int firstIndex) {
  int index = firstIndex;
  for (const auto& data : records) {
    if (index >= CONTENTS_BOX_NUM) break;
    const Ref<CampObjectContent> content = Clone(m_ObjectContent, m_ContentParent);
    content->SetActive(true);
    content->Owner().SetName(data->Master().Code());
    content->SetContentIndex(index++);
    data->UpdateEffectState();
    content->SetMenu(m_menu.cards);
    content->InitializeObjectContent(data, m_IsShop);
    WireContent(content);
  }
}

void CampObjectListBase::WireContent(const Ref<CampObjectContent>& content) {
  const Ref<CampObjectContent> entry = content;
  if (m_IsShop) {
    if (const auto buy = content->GetBuyButton()) buy->OnClick().Add(this, [this, entry] { OnBuy(entry); });
    if (const auto favorite = content->GetFavoriteButton())
      favorite->OnClick().Add(this, [this, entry] { OnFavorite(entry); });
  } else if (const auto set = content->GetSetButton()) {
    set->OnClick().Add(this, [this, entry] { OnSet(entry); });
  }
}

void CampObjectListBase::FillContent(const Ref<CampObjectContent>& content, const Shared<CampObjectData>& data) {
  content->InitializeObjectContent(data, m_IsShop);
}

// ---- The entries' buttons

void CampObjectListBase::OnBuy(const Ref<CampObjectContent>& content) {
  const Shared<CampObjectData> data = content->ObjectData();
  if (!data) return;
  m_menu.cards.fillInfo(true, data, Bind(this, [this, content, data] {
                          m_menu.switchState(CampMenuType::CAMP_MENU_OBJECT_INFO_2_CONTENT, -1);
                          m_menu.setTryAction(Bind(this, [this, content, data] {
                            m_menu.switchState(CampMenuType::CAMP_MENU_SHOP, -1);
                            ButtonAction(data, content ? content->GetIconTexture() : nullptr);
                            if (m_PurchaseCheck && content) m_PurchaseCheck->Initialize(data, content->IconObject());
                            m_CurrentObjectData = data;
                          }));
                        }));
}

void CampObjectListBase::OnFavorite(const Ref<CampObjectContent>& content) {
  const Shared<CampObjectData> data = content->ObjectData();
  if (!data || !m_setFavorite) return;
  StartTask(ToggleFavorite(content, data));
}

Task CampObjectListBase::ToggleFavorite(Ref<CampObjectContent> content, Shared<CampObjectData> data) {
  const bool favorite = !data->isFavorite;
  if (!co_await m_setFavorite(data->Master().Code(), favorite)) co_return;
  data->isFavorite = favorite;
  if (content) content->UpdateObjectContent(data);
  if (!favorite && m_CurrentMainCategory == MAIN_CATEGORY_FAVORITE && content) content->SetActive(false);
}

void CampObjectListBase::OnSet(const Ref<CampObjectContent>& content) {
  ButtonAction(content->ObjectData(), content->GetIconTexture());
}

void CampObjectListBase::ButtonAction(const Shared<CampObjectData>& /*data*/, const Shared<Texture>& /*texture*/) {}

// ---- Categories

CampObjectListBase::Records CampObjectListBase::GetCategoryObject(int mainCategory, int subCategory) {
  const int64_t now = ServerTime();
  Records found;
  for (const auto& data : m_ObjectDataList) {
    if (m_IsShop) {
      if (data->Master().SalesStartAt() > now ||
          (data->Master().SalesEndAt() != 0 && now > data->Master().SalesEndAt()))
        continue;
    } else if (data->roomObjectQuantity <= 0) {
      continue;
    }
    bool take = false;
    switch (mainCategory) {
      case MAIN_CATEGORY_RECOMMEND: take = data->isRecommend; break;
      case MAIN_CATEGORY_FAVORITE: take = data->isFavorite; break;
      case MAIN_CATEGORY_ACQUISITION: take = true; break;
      default:
        take = data->Master().category_1() == mainCategory &&
               (subCategory < 0 || data->Master().category_2() == subCategory);
        break;
    }
    if (take) found.push_back(data);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a->contentLinkIndex < b->contentLinkIndex; });
  return found;
}

void CampObjectListBase::Refill(int mainCategory, int subCategory) {
  m_ResultObject = GetCategoryObject(mainCategory, subCategory);
  const ContentSortType sort = mainCategory == MAIN_CATEGORY_ACQUISITION ? ContentSortType::CONTENTS_SORT_ACQUISITION
                               : mainCategory == MAIN_CATEGORY_RECOMMEND ? ContentSortType::CONTENTS_SORT_RECOMEND_ID
                                                                         : ContentSortType::CONTENTS_SORT_NONE;
  ContentsAdjust(m_ResultObject, sort);
}

void CampObjectListBase::ContentsAdjust(Records& records, ContentSortType sortType) {
  const auto bySort = [](const auto& a, const auto& b) {
    return a->Master().order_index() > b->Master().order_index();
  };
  switch (sortType) {
    case ContentSortType::CONTENTS_SORT_NONE: std::stable_sort(records.begin(), records.end(), bySort); break;
    case ContentSortType::CONTENTS_SORT_ACQUISITION:
      std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
        if (a->roomObjectLastGainAt != b->roomObjectLastGainAt)
          return a->roomObjectLastGainAt > b->roomObjectLastGainAt;
        return bySort(a, b);
      });
      break;
    case ContentSortType::CONTENTS_SORT_RECOMEND_ID:
      std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
        if (a->Master().RecommendedIndex() != b->Master().RecommendedIndex())
          return a->Master().RecommendedIndex() > b->Master().RecommendedIndex();
        return bySort(a, b);
      });
      break;
  }
  const float step = m_ContentSize.x + m_ContentSpace.x;
  const int n = static_cast<int>(records.size());
  int link = 0;
  for (int i = 0; i < n; ++i) {
    const Shared<CampObjectData>& data = records[static_cast<size_t>(i)];
    Ref<CampObjectContent> content;
    if (i < m_ContentParent->ChildCount()) {
      content = m_ContentParent->Child(i).GetComponent<CampObjectContent>();
      content->SetActive(true);
      content->GetTransform().SetLocalPosition(
          Vec3(static_cast<float>(i) * step + m_ContentPadding.x, -m_ContentPadding.z, 0));
      content->GetTransform().SetLocalScale(1);
      content->SetContentIndex(i);
    }
    data->UpdateEffectState();
    data->contentLinkIndex = m_IsShop || data->roomObjectQuantity > 0 ? link++ : -1;
    if (content) FillContent(content, data);
  }
  for (int i = n; i < m_ContentParent->ChildCount(); ++i) m_ContentParent->Child(i).SetActive(false);

  Transform& strip = m_ContentParent->GetTransform();
  strip.SetSize(Vec2(m_ContentPadding.x + m_ContentPadding.y + static_cast<float>(n) * m_ContentSize.x +
                         static_cast<float>(n - 1) * m_ContentSpace.x,
                     strip.Size().y));
  if (m_AlertText) m_AlertText->SetActive(n == 0);
}

void CampObjectListBase::MarkTab(const Ref<GameObject>& tab, bool isCurrent, Color currentColor) {
  if (const Ref<CampTab> mark = tab ? tab->GetComponent<CampTab>() : nullptr) mark->Mark(isCurrent, currentColor);
}

void CampObjectListBase::SelectedMainCategory(int category, bool resetScroll) {
  m_CurrentMainCategory = category;
  for (const auto& tab : m_MainCategoryTab) MarkTab(tab, false, Color(1));
  int marked = 0;
  switch (category) {
    case MAIN_CATEGORY_FURNITURE:
    case MAIN_CATEGORY_LIFE:
    case MAIN_CATEGORY_SPACE:
    case MAIN_CATEGORY_FACILITY:
      SwitchSubCategory(category * 10, resetScroll);
      marked = category + 1;
      break;
    case MAIN_CATEGORY_RECOMMEND:
    case MAIN_CATEGORY_FAVORITE:
    case MAIN_CATEGORY_ACQUISITION:
      for (const auto& group : m_SubCategorys) group->SetActive(false);
      Refill(category, -1);
      // The favourites have a tab of their own, beside the first.
      if (category == MAIN_CATEGORY_FAVORITE) marked = 1;
      break;
    default: break;
  }
  if (marked < static_cast<int>(m_MainCategoryTab.size()))
    MarkTab(m_MainCategoryTab[static_cast<size_t>(marked)], true, Color(1));
  if (resetScroll) m_ScrollRect->ResetPosition();
}

void CampObjectListBase::SwitchSubCategory(int category, bool resetScroll) {
  m_SubCategory->SetActive(true);
  for (const auto& group : m_SubCategorys) group->SetActive(false);
  SelectedSubCategory(category, resetScroll);
}

void CampObjectListBase::SelectedSubCategory(int category, bool resetScroll) {
  const int groupIndex = m_CurrentMainCategory - 1;
  const Ref<GameObject> group = groupIndex >= 0 && groupIndex < static_cast<int>(m_SubCategorys.size())
                                    ? m_SubCategorys[static_cast<size_t>(groupIndex)]
                                    : nullptr;
  if (group) group->SetActive(true);
  m_CurrentSubCategory = category;
  m_SubCategoryTabs = group ? group->Children() : std::vector<Ref<GameObject>>{};
  for (const auto& tab : m_SubCategoryTabs)
    if (tab->GetComponent<Button>()) MarkTab(tab, false, SUB_TAB_CURRENT);
  const int tabIndex = SubCategoryTabIndex(category);
  if (tabIndex >= 0 && tabIndex < static_cast<int>(m_SubCategoryTabs.size()))
    MarkTab(m_SubCategoryTabs[static_cast<size_t>(tabIndex)], true, SUB_TAB_CURRENT);

  if (category == -1) {
    if (group) group->SetActive(false);
    SelectedMainCategory(DefaultCategory(), true);
    m_SubCategory->SetActive(false);
  }
  Refill(m_CurrentMainCategory, m_CurrentSubCategory);
  if (resetScroll) m_ScrollRect->ResetPosition();
}

void CampObjectListBase::UpdateCategoryContents() { Refill(m_CurrentMainCategory, m_CurrentSubCategory); }

void CampObjectListBase::UpdateCategoryContents(int mainCategory, int subCategory) {
  Refill(mainCategory, subCategory);
}

void CampObjectListBase::ContentOpen(bool defaultCategory) {
  if (defaultCategory) {
    m_CurrentMainCategory = DefaultCategory();
    m_CurrentSubCategory = -1;
    SelectedMainCategory(m_CurrentMainCategory, true);
  } else {
    // Back where the rows were, along the strip only: the rows' height stays as the layout has it.
    const Vec3 at = m_ContentParent->GetTransform().LocalPosition();
    m_ScrollRect->BeforePosition(at.x, at.y, 0);
  }
  m_SubCategory->SetActive(m_CurrentMainCategory < MAIN_CATEGORY_RECOMMEND);
}

void CampObjectListBase::UpdateTotalUseNum(int count, int limit) {
  m_TotalUseNum->SetText(std::to_string(count));
  if (limit > 0) m_TotalUseLimit->SetText(std::to_string(limit));
}

// ---- Entries

void CampObjectListBase::UpdateContent(const Shared<CampObjectData>& data) {
  if (!data) return;
  for (const auto& content : GetAllContent()) {
    const auto& bound = content->ObjectData();
    if (bound && bound->contentLinkIndex == data->contentLinkIndex && bound->Master().Code() == data->Master().Code()) {
      content->UpdateObjectContent(data);
      return;
    }
  }
}

void CampObjectListBase::RefreshContent() {
  for (const auto& content : GetAllContent())
    if (content->ObjectData()) content->UpdateObjectContent(content->ObjectData());
}

void CampObjectListBase::UpdateContentData(const Shared<CampObjectData>& data) {
  if (!data) return;
  for (const auto& own : m_ObjectDataList) {
    if (own->Master().Code() != data->Master().Code()) continue;
    own->roomObjectID = data->roomObjectID;
    own->roomObjectLevel = data->roomObjectLevel;
    own->roomObjectGrade = data->roomObjectGrade;
    own->roomObjectQuantity = data->roomObjectQuantity;
    own->roomObjectUseQuantity = data->roomObjectUseQuantity;
    own->roomObjectPurchaseQuantity = data->roomObjectPurchaseQuantity;
    own->roomObjectLastGainAt = data->roomObjectLastGainAt;
    return;
  }
}

Shared<CampObjectData> CampObjectListBase::GetContentData(const std::string& code) const {
  if (code.empty()) return nullptr;
  for (const auto& data : m_ObjectDataList)
    if (data->Master().Code() == code) return data;
  return nullptr;
}

Ref<CampObjectContent> CampObjectListBase::GetContent(const std::string& code) const {
  for (const auto& content : GetAllContent())
    if (content->ObjectData() && content->ObjectData()->Master().Code() == code) return content;
  return nullptr;
}

CampObjectList CampObjectListBase::ForRecords() {
  const Ref<CampObjectListBase> self(this);
  CampObjectList list;
  list.getContentData = [self](const std::string& code) { return self ? self->GetContentData(code) : nullptr; };
  list.getAllContentData = [self] { return self ? self->GetAllContentData() : Records{}; };
  list.warehouseSetup = Bind(this, &CampObjectListBase::WarehouseSetup);
  list.updateContentData = Bind(this, &CampObjectListBase::UpdateContentData);
  list.updateContent = Bind(this, &CampObjectListBase::UpdateContent);
  list.refreshContent = Bind(this, &CampObjectListBase::RefreshContent);
  list.usedFloorAndWall = Bind(this, [this](const std::string& code, bool isUse) {
    if (const Ref<CampObjectContent> content = GetContent(code)) content->UsedFloorAndWall(isUse);
  });
  list.updateTotalUseNum = Bind(this, &CampObjectListBase::UpdateTotalUseNum);
  return list;
}

std::vector<Ref<CampObjectContent>> CampObjectListBase::GetAllContent() const {
  std::vector<Ref<CampObjectContent>> contents;
  for (const auto& child : m_ContentParent->Children())
    if (const auto content = child->GetComponent<CampObjectContent>()) contents.push_back(content);
  return contents;
}

void CampObjectListBase::DisableContent() {
  for (const Ref<CampObjectContent>& content : GetAllContent())
    if (content->IsActiveSelf()) content->SetActive(false);
}

// ---- Recycling while the strip scrolls

void CampObjectListBase::OnUpdate() {
  if (!m_IsSetupEnd || static_cast<int>(m_ResultObject.size()) < CONTENTS_BOX_NUM) return;
  const float x = m_ContentParent->GetTransform().LocalPosition().x;
  const float step = m_ContentSize.x + m_ContentSpace.x;
  const float pad = m_ContentPadding.x;
  const int count = static_cast<int>(m_ResultObject.size());
  for (int pass = 0; pass < MOVES_PER_FRAME; ++pass) {
    const int last = m_ContentParent->ChildCount() - 1;
    if (last < 0) break;
    const auto left = m_ContentParent->Child(0).GetComponent<CampObjectContent>();
    const auto right = m_ContentParent->Child(last).GetComponent<CampObjectContent>();
    const auto at = [&](const Ref<CampObjectContent>& c) {
      return x + step * static_cast<float>(c->ContentIndex()) + pad;
    };
    Ref<CampObjectContent> moved;
    if (at(left) < pad - 5 * step && left->ContentIndex() + CONTENTS_BOX_NUM < count) {
      left->SetContentIndex(left->ContentIndex() + CONTENTS_BOX_NUM);
      left->Owner().SetAsLastSibling();
      moved = left;
    } else if (at(right) > 12 * step + pad && right->ContentIndex() >= CONTENTS_BOX_NUM) {
      right->SetContentIndex(right->ContentIndex() - CONTENTS_BOX_NUM);
      right->Owner().SetAsFirstSibling();
      moved = right;
    } else {
      break;
    }
    Transform& placed = moved->GetTransform();
    const Vec3 position = placed.LocalPosition();
    placed.SetLocalPosition(Vec3(step * static_cast<float>(moved->ContentIndex()) + pad, position.y, position.z));
    for (const auto& data : m_ResultObject) {
      if (data->contentLinkIndex == moved->ContentIndex()) {
        FillContent(moved, data);
        break;
      }
    }
  }
}

}  // namespace tunora
