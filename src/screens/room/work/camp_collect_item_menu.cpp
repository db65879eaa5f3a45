/*
 * Slides in a panel of collected items, lets its rows follow one another, and closes it when a
 * countdown ends. Setup must come before Open, since it makes the rows that Open sets moving. Rows
 * drive themselves in OnUpdate and call back at half way, which starts the next row, and at the
 * end, which lets the panel's countdown run. Close sends the frame out again, removes the rows and
 * runs the callbacks given to Setup and Open.
 */
#include "screens/room/work/camp_collect_item_menu.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/menus/camp_main_menu.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

// For the panel's frame, both on its way in and on its way out.
constexpr float FRAME_SECONDS = 0.3f;
/// A row takes a quarter of a second to slide in.
constexpr float SLIDE_SPEED = 4;     // per second
constexpr float ICON_SCALE = 0.83f;  // a factor
// Where a row waits before it slides to its place.
constexpr float ROW_START_X = 500;   // pixels of the 1280 x 720 canvas

}  // namespace

DESCRIBE(CampCollectionItemContent) { REQUIRED_FIELDS(m_NumText); }
DESCRIBE(CampCollectItemMenu) {
  REQUIRED_FIELDS(m_ContentFrame, m_ContentParent, m_BaseContent, m_Description);
  ACTIONS(SkipCloseWait);
}

// ---- A row

void CampCollectionItemContent::Setup(int index, const Shared<ItemMasterDTO>& item, int num,
                                      const Ref<UIIconBuilder>& builder) {
  const Ref<ItemIcon> icon =
      builder ? builder->CreateItem(GetObject(), item, UIIconBuilder::NO_COUNT, SizeType::SIZE_L) : nullptr;
  if (!icon) return;
  icon->GetTransform().SetLocalScale(Vec3(ICON_SCALE, ICON_SCALE, 1));
  icon->Owner().SetAsFirstSibling();
  // The icon's pictures fade in together.
  m_ItemIcon = icon->Owner().GetOrAddComponent<CanvasGroup>();
  // Comes after m_ItemIcon is set, or the icon would stay visible until the row slides.
  SetAlpha(0);
  // Places follow the scaled width: at a width of 100, the row with index 2 ends at x 166. The
  // row's size must be set before this is read.
  m_EndPosition = Vec3(static_cast<float>(index) * GetTransform().Size().x * ICON_SCALE, 0, 0);
  m_NumText->SetText(GetText("camp_gift_slide_popup/count", num));
}

void CampCollectionItemContent::SetAlpha(float alpha) {
  if (m_ItemIcon) m_ItemIcon->SetAlpha(alpha);
  Color text = m_NumText->Color();
  text.a = alpha;
  m_NumText->SetColor(text);
}

void CampCollectionItemContent::SlideIn(Action<> half, Action<> end) {
  m_SlideHalfAction = std::move(half);
  m_SlideEndAction = std::move(end);
  m_SlideIn = true;
  // The slide starts from where the row stands now, so the panel has to place it first.
  m_StartPosition = Vec3(GetTransform().AnchoredPosition(), 0);
}

// The rate runs from 0 to 1 and blends start and end: from 500 to 166, a rate of 0.5 gives 333.
// The end is checked before the rate grows, so the last frame puts the row exactly on its place
// however long a frame took.
void CampCollectionItemContent::OnUpdate() {
  BaseView::OnUpdate();
  if (!m_SlideIn) return;
  if (m_SlideRate >= 1) {
    m_SlideIn = false;
    SetAlpha(1);
    GetTransform().SetAnchoredPosition(Vec2(m_EndPosition));
    // The callback is taken out of the field before it runs, so it cannot run twice.
    if (const Action<> end = std::exchange(m_SlideEndAction, nullptr)) end();
    return;
  }
  if (m_SlideRate >= 0.5f && m_SlideHalfAction) {
    SetAlpha(m_SlideRate);
    std::exchange(m_SlideHalfAction, nullptr)();
  }
  GetTransform().SetAnchoredPosition(Vec2(m_EndPosition * m_SlideRate + m_StartPosition * (1 - m_SlideRate)));
  m_SlideRate += Time::Delta() * SLIDE_SPEED;
}

// ---- The panel

void CampCollectItemMenu::Setup(const std::vector<CampObjectReceiveItemDTO>& items, Action<> eventCallback) {
  // Rows are squares 20 pixels higher than their parent: a height of 130 gives a side of 150.
  const float side = m_ContentParent->GetTransform().Size().y + 20;
  int index = 0;
  for (const CampObjectReceiveItemDTO& item : items) {
    // An item without its master gets no row and uses up no index, so no gap is left.
    if (!item.ItemMaster) continue;
    const Ref<CampCollectionItemContent> row = Clone(m_BaseContent, m_ContentParent);
    row->Owner().SetActive(true);
    // Rows stand from the bottom left of their parent.
    row->GetTransform().SetAnchors(Vec2(0, 0), Vec2(0, 0));
    row->GetTransform().SetPivot(Vec2(0, 0));
    row->GetTransform().SetLocalScale(Vec3(1, 1, 1));
    // Before the row's Setup, which reads this width for its end position.
    row->GetTransform().SetSizeDelta(Vec2(side, side));
    row->Setup(index++, item.ItemMaster, item.quantity, IconBuilder());
    row->GetTransform().SetAnchoredPosition(Vec2(ROW_START_X, 0));
    m_Contents.push_back(row);
  }
  m_EventCallback = std::move(eventCallback);
  std::string caption = GetText("camp_gift_slide_popup/gift_description");
  // Only the first present box counts; its reward is named on a second line.
  const auto boxed = std::ranges::find_if(items, [](const auto& item) { return item.is_present_box; });
  if (boxed != items.end() && boxed->Reward)
    caption += "\n" + GetText("camp_gift_slide_popup/gift_pulsegem_description", boxed->Reward->Name());
  m_Description->SetText(caption);
}

// The frame slides in first and the rows follow. The countdown is held back by m_IsMenuOpen until
// a row has reached its place, or starts directly when there are no rows.
void CampCollectItemMenu::Open(Action<> openCallback, Action<> closeCallback) {
  m_ClosedCallback = std::move(closeCallback);
  Owner().SetActive(true);
  const float y = m_ContentFrame->GetTransform().AnchoredPosition().y;
  Tweens::MoveAnchored(m_ContentFrame->GetTransform(), Vec2(0, y), FRAME_SECONDS)
      .OnComplete(Bind(this, [this, openCallback] {
        ContentSlideIn(0, Bind(this, [this, openCallback] {
                         m_IsMenuOpen = true;
                         m_AutoCloseTime = AUTO_CLOSE_SECONDS;
                         if (openCallback) openCallback();
                       }));
      }));
}

// Each row starts when the one before is half way: with three rows they start about 0, 0.125 and
// 0.25 seconds in, and the last stands after about half a second.
void CampCollectItemMenu::ContentSlideIn(size_t index, Action<> finished) {
  if (index >= m_Contents.size()) {
    if (finished) finished();
    return;
  }
  const Action<> next = index + 1 < m_Contents.size()
                            ? Bind(this, [this, index, finished] { ContentSlideIn(index + 1, finished); })
                            : Action<>();
  m_Contents[index]->SlideIn(next, finished);
}

void CampCollectItemMenu::OnUpdate() {
  BaseView::OnUpdate();
  if (!m_IsMenuOpen) return;
  if (m_AutoCloseTime > 0) {
    // SkipCloseWait sets the time to 0, so a tap closes the panel at the next update.
    m_AutoCloseTime -= Time::Delta();
  } else {
    Close();
  }
}

// Clearing the flag first keeps OnUpdate from closing again while the frame slides out. The rows
// stay until the frame is gone, but the callbacks run at once, each taken out of its field so that
// it runs a single time.
void CampCollectItemMenu::Close() {
  m_IsMenuOpen = false;
  const Transform& frame = m_ContentFrame->GetTransform();
  Tweens::MoveAnchored(m_ContentFrame->GetTransform(), Vec2(-frame.Size().x, frame.AnchoredPosition().y), FRAME_SECONDS)
      .OnComplete(Bind(this, [this] {
        m_ContentParent->DestroyChildren();
        m_Contents.clear();
        Owner().SetActive(false);
      }));
  if (const Action<> closed = std::exchange(m_ClosedCallback, nullptr)) closed();
  if (const Action<> event = std::exchange(m_EventCallback, nullptr)) event();
}

}  // namespace tunora
