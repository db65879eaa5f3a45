/*
 * Fills the panel that describes the gacha on show, and runs two list dialogs: the bonus items of
 * a draw and the player's holdings of the pay items. In the panel, the pay item code of the first
 * course alone decides which background, header and value are lit. Both dialogs clone their rows
 * from a template inside a task: the bonus list opens after its rows are built, while the item
 * list opens first and fills a frame later.
 */
#include "screens/gacha/gacha_explain.h"

#include "engine/animation/tweens.h"
#include "engine/format/date_time.h"
#include "engine/format/number_format.h"
#include "foundation/localization/localization_manager.h"
#include "records/gacha/gacha_course_dto.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_info_dto.h"
#include "records/gacha/gacha_kinds.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "records/user/user_dto.h"
#include "scenes/lists/scroll_rect_2_button.h"
#include "screens/gacha/gacha_widgets.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Category = ItemMasterDTO::Categories;

constexpr char PULSE_GEM[] = "PULSE_GEM";
constexpr char GACHA_POINT[] = "GACHA_POINT";

// Value and header are switched as a pair, so no header is left standing without its number.
void Enable(const Ref<Text>& value, const Ref<Text>& header, bool isEnabled) {
  value->SetEnabled(isEnabled);
  header->SetEnabled(isEnabled);
}

}  // namespace

DESCRIBE(GachaExplain) {
  REQUIRED_FIELDS(m_explainText, m_itemIcon, m_pulseGemBGImage, m_pointBGImage, m_ticketBGImage,
                  m_freePulseGemValueText, m_paidPulseGemValueText, m_pointValueText, m_ticketValueText,
                  m_freePulseGemHeaderText, m_paidPulseGemHeaderText, m_pointHeaderText, m_ticketHeaderText,
                  m_timeLimitObject, m_timeLimitText);
}

Ref<engine::CanvasGroup> GachaExplain::CanvasGroup() {
  // Looked up at first use and then kept. Without such a component the result stays null, which is
  // why the fade methods test it before use.
  if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
  return m_canvasGroup;
}

void GachaExplain::Setup(const GachaDTO& gacha, const UserDTO& user, const Shared<Sprite>& itemIcon, int ticketValue) {
  // The first course speaks for the whole gacha. The test for an empty list has to come first, as
  // front() on an empty vector is undefined.
  const std::string code = gacha.courses().empty() ? "" : gacha.courses().front()->UseItemMasterCode();
  m_explainText->SetText(gacha.gacha()->description());
  m_pulseGemBGImage->SetEnabled(code == PULSE_GEM);
  m_pointBGImage->SetEnabled(code == GACHA_POINT);
  // Tickets are the fallback: any code other than the two constants counts as a ticket here, and
  // SetValueText splits the cases the same way.
  m_ticketBGImage->SetEnabled(code != PULSE_GEM && code != GACHA_POINT);
  SetValueText(code, user, ticketValue);
  m_itemIcon->SetSprite(itemIcon);
  SetEndTime(gacha);
  // A page change fades the panel out before calling Setup, so without this the new contents would
  // stay invisible.
  FadeIn();
}

void GachaExplain::SetValueText(const std::string& code, const UserDTO& user, int ticketValue) {
  const bool isGem = code == PULSE_GEM;
  const bool isPoint = code == GACHA_POINT;
  Enable(m_freePulseGemValueText, m_freePulseGemHeaderText, isGem);
  Enable(m_paidPulseGemValueText, m_paidPulseGemHeaderText, isGem);
  Enable(m_pointValueText, m_pointHeaderText, isPoint);
  Enable(m_ticketValueText, m_ticketHeaderText, !isGem && !isPoint);
  // Just the value that is lit gets written; the others keep the text of an earlier gacha, hidden
  // by the switches above. The branches must therefore match those switches.
  if (isGem) {
    UpdatePulseGemText(user);
  } else if (isPoint) {
    m_pointValueText->SetText(std::to_string(user.GachaPoint()) + "pt");
  } else {
    m_ticketValueText->SetText(GetText("common/card_count", ticketValue));
  }
}

// The manager also calls this directly when the gems change, whichever gacha is on show, so it
// writes the numbers and leaves alone which texts are enabled.
void GachaExplain::UpdatePulseGemText(const UserDTO& user) {
  m_freePulseGemValueText->SetText(std::to_string(user.FreePulseGem()));
  m_paidPulseGemValueText->SetText(std::to_string(user.PaidPulseGem()));
}

void GachaExplain::SetEndTime(const GachaDTO& gacha) {
  if (!gacha.gacha()->isViewLimitTime()) {
    m_timeLimitObject->SetActive(false);
    return;
  }
  // The gacha's own end holds unless a comeback or a term pick-up brings its own. Each needs both
  // its flag and its record, and a comeback wins when both apply.
  int64_t endAt = gacha.gacha()->endAt();
  if (gacha.IsComeback() && gacha.Comeback()) {
    endAt = gacha.Comeback()->ComebackEndAt();
  } else if (gacha.IsTermPickUp() && gacha.TermPickUp()) {
    endAt = gacha.TermPickUp()->EndAt();
  }
  const DateTime end = DateTime::LocalFromUnix(endAt);
  m_timeLimitText->SetText(GetText("common/expired_at_datetime_long", end.Year(), end.Month(), end.Day(), end.Hour(),
                                   end.Minute(), end.Second()));
  // The panel is reused from page to page, so a line hidden by a gacha without a limit has to be
  // switched on again.
  m_timeLimitObject->SetActive(true);
}

void GachaExplain::SetAlpha(float alpha) {
  if (CanvasGroup()) CanvasGroup()->SetAlpha(alpha);
}

void GachaExplain::FadeIn() {
  if (!CanvasGroup()) return;
  // A quick page change can ask for a fade while the opposite one still runs; ending that one
  // first keeps the two from pulling at the same alpha.
  Tweens::KillAll(CanvasGroup());
  Tweens::Fade(CanvasGroup(), 1, GachaGlobalSetting::TOP_UI_FADEIN_SPEED);
}

Tween GachaExplain::FadeOut() {
  if (!CanvasGroup()) return {};
  Tweens::KillAll(CanvasGroup());
  // The tween is handed back because the page change waits for it before it fills in the next
  // gacha.
  return Tweens::Fade(CanvasGroup(), 0, GachaGlobalSetting::TOP_UI_FADEOUT_SPEED);
}

DESCRIBE(GachaGetOmakeDialog) {
  REQUIRED_FIELDS(m_contentTemplate, m_contentsParent, m_closeButton, m_popupTitleText);
  FIELDS(m_omakeScrollView);
}

void GachaGetOmakeDialog::Setup(std::vector<Shared<GachaOmakeDTO>> omakeItems, UIIconBuilder* iconBuilder,
                                Action<> onClosedCallback) {
  SetActive(true);
  m_popupTitleText->SetText(GetText("gacha_get_omake_dialog/message"));
  // Copied before the list is moved into the task below; in the other order the member would be
  // left with a moved-from list.
  m_omakeList = omakeItems;
  StartTask(CreateListContents(std::move(omakeItems), iconBuilder));
  m_closeButton->OnClick().Add(this,
                               [this, onClosedCallback = std::move(onClosedCallback)] { Close(onClosedCallback); });
}

// Takes the items by value, since the coroutine goes on after Setup has returned.
Task GachaGetOmakeDialog::CreateListContents(std::vector<Shared<GachaOmakeDTO>> items, UIIconBuilder* iconBuilder) {
  // The exchange empties the member before the old rows are destroyed, so a second Setup starts
  // from a clear list and keeps no references to dead rows.
  for (const auto& row : std::exchange(m_contentsList, {})) row->Owner().Destroy();
  // With the template inactive it does not show up as a row itself, and each clone is activated
  // after it has been filled.
  m_contentTemplate->SetActive(false);
  for (const auto& item : items) {
    const auto row = Clone(m_contentTemplate, m_contentsParent->GetObject());
    row->Setup(*item, iconBuilder);
    row->SetActive(true);
    m_contentsList.push_back(row);
  }
  co_await Seconds{0.1};
  if (m_omakeScrollView) m_omakeScrollView->SetVerticalNormalizedPosition(1);
  Open({}, true);
}

void GachaGetOmakeDialog::Open(Action<> finish, bool resetScroll) {
  if (m_omakeScrollView) Open2Scroll(std::move(finish), resetScroll);
}

// Expects the scroll view to be there; Open has tested it. Scrolling is locked until the opening
// is over, and finish runs after it is unlocked.
void GachaGetOmakeDialog::Open2Scroll(Action<> finish, bool resetScroll) {
  m_omakeScrollView->SetVertical(false);
  if (resetScroll) m_omakeScrollView->ResetPosition();
  BaseDialog::Open(Bind(this, [this, finish = std::move(finish)] {
    m_omakeScrollView->SetVertical(true);
    if (finish) finish();
  }));
}

DESCRIBE(GachaItemListContent) { REQUIRED_FIELDS(m_itemIcon, m_itemName, m_value); }

void GachaItemListContent::Setup(const Shared<ItemMasterDTO>& itemMaster, int value, bool isPaid) {
  m_itemMaster = itemMaster;
  // Hidden until the sprite arrives. If the load brings none, the row keeps its name and amount
  // and shows no picture.
  m_itemIcon->SetEnabled(false);
  LoadAssetAsync<Sprite>(itemMaster->TextureName(SizeType::SIZE_M_2), [this](const Shared<Sprite>& sprite) {
    if (!sprite) return;
    m_itemIcon->SetSprite(sprite);
    m_itemIcon->SetEnabled(true);
  });
  // Gems get two rows from the same master record, so the word in brackets is what tells paid from
  // free.
  m_itemName->SetText(itemMaster->Category() == Category::PULSE_GEM
                          ? Format("{0} ({1})", itemMaster->Name(), GetText(isPaid ? "common/paid" : "common/free"))
                          : itemMaster->Name());
  m_value->SetText(FormatNumber(static_cast<int64_t>(value), "N0"));
}

DESCRIBE(GachaItemListDialog) { REQUIRED_FIELDS(m_scrollRect, m_contentBase, m_contentPrefab); }

void GachaItemListDialog::Open(std::vector<Shared<GachaCourseDTO>> courses, Shared<UserDTO> user) {
  // The manager makes a new dialog for each press, so this one destroys its object once the
  // closing is done.
  SetCloseCallback(Bind(this, [this] { Close(Bind(this, [this] { Owner().Destroy(); })); }));
  m_courses = std::move(courses);
  m_user = std::move(user);
  StartTask(CreateContents());
  BaseDialog::Open();
}

// Ticket amounts come from the course's own records, points and gems from the user. An item that
// is missing, not held or of another category counts as 0.
int GachaItemListDialog::GetValue(const GachaCourseDTO& course, Target target) const {
  const bool isPrimary = target == Target::PRIMARY;
  const auto& master = isPrimary ? course.UseItemMaster() : course.SecondaryUseItemMaster();
  if (!master) return 0;
  switch (master->Category()) {
    case Category::GACHA_TICKET: {
      const auto held = isPrimary ? course.myTicketDTO() : course.mySecondaryTicketDTO();
      return held ? held->Quantity() : 0;
    }
    case Category::GACHA_POINT: return m_user ? m_user->GachaPoint() : 0;
    case Category::PULSE_GEM: return m_user ? m_user->PulseGemNum() : 0;
    default: return 0;
  }
}

void GachaItemListDialog::CreateContent(const Shared<ItemMasterDTO>& itemMaster, int value, bool isPaid) {
  const auto row = Clone(m_contentPrefab, m_contentBase->GetObject());
  row->GetTransform().SetLocalPosition(Vec3(0));
  row->GetTransform().SetLocalScale(1);
  row->Setup(itemMaster, value, isPaid);
  row->SetActive(true);
}

Task GachaItemListDialog::CreateContents() {
  m_scrollRect->SetVerticalNormalizedPosition(1);
  co_await NextFrame{};
  std::vector<std::string> listed;
  for (const auto& course : m_courses) {
    const auto& second = course->SecondaryUseItemMaster();
    // Courses often share a second item; two courses with the same ticket code give one row, with
    // the amount read from the first of them.
    if (!second || std::ranges::find(listed, second->Code()) != listed.end()) continue;
    listed.push_back(second->Code());
    CreateContent(second, GetValue(*course, Target::SECONDARY), false);
  }
  if (m_courses.empty() || !m_courses.front()->UseItemMaster()) co_return;
  const auto& first = m_courses.front()->UseItemMaster();
  // Free and paid gems are listed apart: 300 free and 50 paid give rows of 300 and 50, not one of
  // 350.
  if (first->Category() == Category::PULSE_GEM) {
    CreateContent(first, m_user ? m_user->FreePulseGem() : 0, false);
    CreateContent(first, m_user ? m_user->PaidPulseGem() : 0, true);
  } else {
    CreateContent(first, GetValue(*m_courses.front(), Target::PRIMARY), false);
  }
}

}  // namespace tunora
