/*
 * Dresses the draw buttons of gacha courses and decides whether each can be pressed, along with
 * their balloons and a character picture that loads on demand. The base Setup stores the course
 * and runs a fixed series of steps for price, background, title, balloon and icons, which the
 * kinds of button replace where they differ. The last check goes through EnableUnlessSpent, which
 * enables or disables the button or, for a used-up course, also starts a countdown in the balloon.
 * That countdown only displays GachaManager::RefreshTimer, shared by all balloons. Nearly every
 * step reads the stored course, so Setup has to come first.
 */
#include "screens/gacha/gacha_course_button.h"

#include "engine/animation/tweens.h"
#include "foundation/localization/localization_manager.h"
#include "records/gacha/gacha_course_dto.h"
#include "records/gacha/gacha_kinds.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "records/user/user_dto.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/gacha/gacha_widgets.h"

namespace tunora {
namespace {

using DrawLimitTypes = GachaCourseDTO::DrawLimitTypes;
// Guaranteed rarities are compared with this number: exactly 3 gets the SR picture, and anything
// above it is treated as SSR.
constexpr int SR = 3;
constexpr float COUNT_SIZE_TERM = 24;  // a font size, in pixels of the canvas
constexpr float COUNT_SIZE = 18;       // a font size, in pixels of the canvas
constexpr float TIMER_SIZE = 18;       // a font size, in pixels of the canvas

// An index past the end yields an empty value, so a short sprite list gives a null sprite rather
// than a bad read. A negative number cast to size_t is huge and ends up the same way.
template <class T>
T At(const std::vector<T>& list, size_t index) {
  return index < list.size() ? list[index] : T();
}

void SetTitle(Image& title, Shared<Sprite> sprite) { title.SetSprite(std::move(sprite)); }

}  // namespace

DESCRIBE(GachaBalloon) { REQUIRED_FIELDS(m_bgImage, m_bgSprites, m_textObjects, m_textSprites); }

// Days appear only when there are any: 93784 seconds give 1.02:03:04 and 3661 give 01:01:01.
// Negative input counts as zero.
std::string GachaBalloon::TimeSpanText(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  const int64_t days = seconds / 86400;
  const std::string time = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return days > 0 ? fmt::format("{}.{}", days, time) : time;
}

// The background is made transparent, not switched off; SetBackground brings it back by restoring
// the alpha.
void GachaBalloon::Reset() {
  for (const auto& object : m_textObjects) object->SetActive(false);
  m_bgImage->SetColor(Color(1, 1, 1, 0));
}

void GachaBalloon::SetBackground(BalloonBGType type) {
  m_bgImage->SetColor(Color(1, 1, 1, 1));
  m_bgImage->SetSprite(At(m_bgSprites, static_cast<size_t>(type)));
}

// Two enums index two lists here, one for the object and one for its sprite, so the order of both
// lists must follow the enums.
void GachaBalloon::ShowImage(BalloonSpriteType type) {
  const auto object = At(m_textObjects, static_cast<size_t>(BalloonTextType::BALLOON_TEXT_IMAGE));
  if (!object) return;
  object->SetActive(true);
  if (const auto image = object->GetComponent<Image>()) image->SetSprite(At(m_textSprites, static_cast<size_t>(type)));
}

// The count and the countdown share this one text, which is why both set their own font size
// before writing.
Ref<Text> GachaBalloon::TimeCountText() const {
  const auto object = At(m_textObjects, static_cast<size_t>(BalloonTextType::BALLOON_TEXT_TIME_COUNT));
  return object ? object->GetComponent<Text>() : nullptr;
}

void GachaBalloon::ShowCount(int count, float fontSize) {
  const auto text = TimeCountText();
  if (!text) return;
  text->SetActive(true);
  text->SetFontSize(fontSize);
  SetLimitedButtonText(count);
}

void GachaBalloon::SetLimitedButtonText(int count) {
  if (const auto text = TimeCountText())
    text->SetText(LocalizationManager::GetText("gacha_course_button/count", count));
}

void GachaBalloon::SetTimerText(const std::string& time) {
  const auto text = TimeCountText();
  if (!text) return;
  text->SetFontSize(TIMER_SIZE);
  text->SetText(LocalizationManager::GetText("gacha_course_button/timer", time));
}

// Term-limited courses get a background in every case; the others may end with an empty balloon.
// For example, an unpaid course with 2 draws left and a guaranteed rarity below 3 matches no
// branch and stays as Reset left it.
void GachaBalloon::Setup(const GachaCourseDTO& course) {
  Reset();
  const int remain = course.RemainCount();
  const int guaranteed = course.GuaranteedMinimumRarity();
  if (course.DrawLimitType() == DrawLimitTypes::TERM) {
    SetBackground(BalloonBGType::BALLOON_BG_NORMAL);
    // Used up comes before the guarantee, so a spent SSR course shows 0 and not its picture.
    if (remain < 1) {
      ShowCount(0, COUNT_SIZE_TERM);
    } else if (guaranteed > SR) {
      ShowImage(BalloonSpriteType::BALLOON_SP_GUARANTEED_SSR);
    } else {
      ShowCount(remain, COUNT_SIZE_TERM);
    }
    return;
  }
  // Only exactly 0 counts as used up here, while the term branch takes anything below 1.
  if (remain == 0) {
    SetBackground(BalloonBGType::BALLOON_BG_NORMAL);
    ShowCount(0, COUNT_SIZE);
  } else if (guaranteed == SR) {
    SetBackground(BalloonBGType::BALLOON_BG_RARE);
    ShowImage(BalloonSpriteType::BALLOON_SP_GUARANTEED_SR);
  } else if (guaranteed < SR && course.IsPaid()) {
    SetBackground(BalloonBGType::BALLOON_BG_NORMAL);
    ShowImage(BalloonSpriteType::BALLOON_SP_USE_PAID);
  }
}

// Turns the balloon from a picture to the shared time text, for a button whose balloon did not go
// through Setup.
void GachaBalloon::SetupForTimerComponent() {
  SetBackground(BalloonBGType::BALLOON_BG_NORMAL);
  if (const auto image = At(m_textObjects, static_cast<size_t>(BalloonTextType::BALLOON_TEXT_IMAGE)))
    image->SetActive(false);
  if (const auto text = TimeCountText()) text->SetActive(true);
}

// Stops a running countdown first, so that two do not write the same text and call back
// separately.
void GachaBalloon::StartTimer(Action<> onComplete) {
  m_timer.Stop();
  m_timer = StartTask(CountDown(std::move(onComplete)));
}

// Does not count by itself: it rereads the shared timer each frame and ends when that reaches zero
// or less. If it is already there, the callback comes without waiting a frame.
Task GachaBalloon::CountDown(Action<> onComplete) {
  while (GachaManager::RefreshTimer > 0) {
    SetTimerText(TimeSpanText(GachaManager::RefreshTimer));
    co_await NextFrame{};
  }
  // The last pass of the loop wrote a time above zero, so the zero is written separately.
  SetTimerText(TimeSpanText(0));
  if (onComplete) onComplete();
}

DESCRIBE(GachaCustomBalloon) { FIELDS(m_types, m_images, m_contents); }

void GachaCustomBalloon::Enable(int index, bool isEnabled) {
  // An index outside the defined types is ignored. The direct access to m_images below relies on
  // this check.
  if (index < 0 || index >= DefinedTypeCount()) return;
  const auto type = static_cast<SourceType>(At(m_types, static_cast<size_t>(index)));
  if (type == SourceType::NONE) return;
  if (const auto image = m_images[static_cast<size_t>(index)]) image->SetEnabled(isEnabled);
  const auto contents = At(m_contents, static_cast<size_t>(index));
  if (!contents) return;
  // Any type other than IMAGE is handled as a text.
  if (type == SourceType::IMAGE) {
    if (const auto image = contents->GetComponent<Image>()) image->SetEnabled(isEnabled);
  } else if (const auto text = contents->GetComponent<Text>()) {
    text->SetEnabled(isEnabled);
  }
}

DESCRIBE(GachaCourseButtonBase) {
  REQUIRED_FIELDS(m_disableImage, m_normalBGSprite, m_pgBGSprite, m_titleImage, m_itemIcon, m_priceText,
                  m_balloonPrefab, m_balloonFrame, m_titleChainCountSprites);
  FIELDS(m_isGainItemImage);
  ACTIONS(OnClick);
}

// Looked up on first use and then kept. It is null when the object has no such component, so
// callers test it before use.
Ref<engine::CanvasGroup> GachaCourseButtonBase::CanvasGroup() {
  if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
  return m_canvasGroup;
}

// The setting must carry a course. The balloon step precedes ButtonEnableCheck because a spent
// course starts its countdown in that balloon, writing over the count of 0 just shown there.
void GachaCourseButtonBase::Setup(const GachaDialogSetting& setting, const Shared<tunora::UserDTO>& user,
                                  const GachaItemIcons& icons) {
  m_setting = setting;
  m_user = user;
  m_course = setting.course;
  m_button = GetComponent<engine::Button>();
  // A button may be set up more than once; without this, one press would run the callback once per
  // setup.
  m_button->OnClick().RemoveAll();
  m_button->OnClick().Add(this, [this] { OnClick(); });
  SetupPriceText();
  CanvasGroup();
  SetButtonBG();
  SetButtonTitle();
  SetBalloon();
  SetupItemIcon(icons);
  ShowGainItemImage();
  SetTimerCallback();
  ButtonEnableCheck();
  FadeIn();
}

void GachaCourseButtonBase::OnClick() {
  if (m_onClickCallback && m_setting) m_onClickCallback(*m_setting);
}

void GachaCourseButtonBase::SetupPriceText() { m_priceText->SetText(std::to_string(m_course->Price())); }

void GachaCourseButtonBase::SetButtonBG() {
  const auto& item = m_course->UseItemMaster();
  // A course without an item, or with one of another category, gets the normal background.
  const bool isGem = item && item->Category() == ItemMasterDTO::Categories::PULSE_GEM;
  if (const auto background = GetComponent<Image>()) background->SetSprite(isGem ? m_pgBGSprite : m_normalBGSprite);
}

// Made once and reused by later setups; the position and scale fit it to its frame.
void GachaCourseButtonBase::CreateBalloon() {
  if (m_balloon) return;
  m_balloon = Clone(m_balloonPrefab, m_balloonFrame->GetObject());
  m_balloon->GetTransform().SetLocalPosition(Vec3(0));
  m_balloon->GetTransform().SetLocalScale(1);
}

void GachaCourseButtonBase::SetBalloon() {
  CreateBalloon();
  m_balloon->Setup(*m_course);
  m_balloon->Show();
}

// A code without an icon gives null, which clears the sprite left by a former course.
Shared<Sprite> GachaCourseButtonBase::IconOf(const GachaItemIcons& icons, const std::string& code) {
  const auto icon = icons.find(code);
  return icon == icons.end() ? nullptr : icon->second;
}

void GachaCourseButtonBase::SetupItemIcon(const GachaItemIcons& icons) {
  m_itemIcon->SetSprite(IconOf(icons, m_course->UseItemMasterCode()));
}

void GachaCourseButtonBase::ShowGainItemImage() {
  if (m_isGainItemImage) m_isGainItemImage->SetActive(m_course->IsGainItemCourse());
}

void GachaCourseButtonBase::Enable() {
  if (m_button) m_button->SetInteractable(true);
  m_disableImage->SetActive(false);
}

void GachaCourseButtonBase::Disable() {
  if (m_button) m_button->SetInteractable(false);
  m_disableImage->SetActive(true);
}

// Being spent outranks permission: the button is shown even if hidden, counts down and cannot be
// pressed.
void GachaCourseButtonBase::EnableUnlessSpent(bool isSpentForToday, bool mayDraw) {
  if (isSpentForToday) {
    if (!IsActiveSelf()) Show();
    StartTimer();
    Disable();
  } else if (mayDraw) {
    Enable();
  } else {
    Disable();
  }
}

void GachaCourseButtonBase::SetAlpha(float alpha) {
  if (CanvasGroup()) CanvasGroup()->SetAlpha(alpha);
}

void GachaCourseButtonBase::FadeIn() {
  if (!CanvasGroup()) return;
  // An older fade still running would drive the same alpha against the new one.
  Tweens::KillAll(CanvasGroup());
  CanvasGroup()->SetAlpha(0);
  Tweens::Fade(CanvasGroup(), 1, GachaGlobalSetting::TOP_UI_FADEIN_SPEED);
}

// Starts from full alpha whatever the current value, and returns an empty tween when there is no
// canvas group.
Tween GachaCourseButtonBase::FadeOut() {
  if (!CanvasGroup()) return {};
  Tweens::KillAll(CanvasGroup());
  CanvasGroup()->SetAlpha(1);
  return Tweens::Fade(CanvasGroup(), 0, GachaGlobalSetting::TOP_UI_FADEOUT_SPEED);
}

void GachaCourseButtonBase::Reset() {
  m_titleImage->SetEnabled(false);
  if (m_balloon) m_balloon->Reset();
}

void GachaCourseButtonBase::StartTimer() {
  if (m_balloon) m_balloon->StartTimer();
}

// A course not paid by ticket is never short. A missing ticket record counts as short, as do 9
// tickets for a price of 10; 10 are enough.
bool GachaCourseButtonBase::IsTicketShortage() const {
  if (!m_course->IsTicket()) return false;
  const auto ticket = m_course->myTicketDTO();
  return !ticket || ticket->Quantity() < m_course->Price();
}

// An unknown user counts as short on a point course.
bool GachaCourseButtonBase::IsPointShortage() const {
  return m_course->IsPoint() && (!m_user || m_user->GachaPoint() < m_course->Price());
}

// Chain counts other than 1 and 10 leave the title untouched, so callers clear it first; otherwise
// a reused button would keep the title of its former course.
void GachaCourseButtonBase::SetChainCountSprite() {
  if (m_course->IsPaid()) {
    SetTitle(*m_titleImage, nullptr);
  } else if (m_course->ChainCount() == 10) {
    SetTitle(*m_titleImage, At(m_titleChainCountSprites, static_cast<size_t>(TitleChainCountType::RED_DRAW_10)));
  } else if (m_course->ChainCount() == 1) {
    SetTitle(*m_titleImage, At(m_titleChainCountSprites, static_cast<size_t>(TitleChainCountType::RED_DRAW_1)));
  }
}

// Switches the image off when no title was chosen, as for a paid course on the default button.
void GachaCourseButtonBase::ShowTitleWhenSet() { m_titleImage->SetEnabled(m_titleImage->Sprite() != nullptr); }

DESCRIBE(GachaDefaultCourseButton) {}

void GachaDefaultCourseButton::SetButtonTitle() {
  SetTitle(*m_titleImage, nullptr);
  SetChainCountSprite();
  ShowTitleWhenSet();
}

void GachaDefaultCourseButton::ButtonEnableCheck() {
  // Passing false means this kind never counts as spent for today and so never starts a countdown.
  EnableUnlessSpent(false, m_course->IsDrawPermission() && HoldingsSuffice());
}

DESCRIBE(GachaDailyCourseButton) { REQUIRED_FIELDS(m_titleSprites); }

void GachaDailyCourseButton::SetButtonTitle() {
  // The once-a-day title needs both conditions. A paid course with a total of 2 takes the other
  // branch, where the title stays empty and is hidden.
  if (m_course->DrawLimitTotal() == 1 && m_course->IsPaid()) {
    SetTitle(*m_titleImage, At(m_titleSprites, static_cast<size_t>(TitleType::BLUE_ONCE_A_DAY)));
  } else {
    SetTitle(*m_titleImage, nullptr);
    SetChainCountSprite();
  }
  ShowTitleWhenSet();
}

void GachaDailyCourseButton::ButtonEnableCheck() {
  EnableUnlessSpent(m_course->RemainCount() == 0, m_course->IsDrawPermission() && HoldingsSuffice());
}

DESCRIBE(GachaLimitedTermCourseButton) { REQUIRED_FIELDS(m_titleSprites); }

void GachaLimitedTermCourseButton::SetButtonTitle() {
  // A guarantee above SR selects the once-only title; all else gets the limited-term one.
  const auto type = m_course->GuaranteedMinimumRarity() > SR ? TitleType::BLUE_ONCE : TitleType::BLUE_LIMITED_TERM;
  SetTitle(*m_titleImage, At(m_titleSprites, static_cast<size_t>(type)));
  m_titleImage->SetEnabled(true);
}

// Depends on the course's permission alone, without the holdings check of the default and daily
// buttons.
void GachaLimitedTermCourseButton::ButtonEnableCheck() { EnableUnlessSpent(false, m_course->IsDrawPermission()); }

DESCRIBE(GachaSecondaryItemCourseButton) { REQUIRED_FIELDS(m_secondaryItemIcon, m_secondaryPriceText); }

void GachaSecondaryItemCourseButton::SetupPriceText() {
  Super::SetupPriceText();
  m_secondaryPriceText->SetText(std::to_string(m_course->SecondaryPrice()));
}

// The background is fixed here, regardless of the category of the item used.
void GachaSecondaryItemCourseButton::SetButtonBG() {
  if (const auto background = GetComponent<Image>()) background->SetSprite(m_pgBGSprite);
}

void GachaSecondaryItemCourseButton::SetButtonTitle() {
  SetTitle(*m_titleImage, nullptr);
  SetChainCountSprite();
  ShowTitleWhenSet();
}

void GachaSecondaryItemCourseButton::SetupItemIcon(const GachaItemIcons& icons) {
  Super::SetupItemIcon(icons);
  m_secondaryItemIcon->SetSprite(IconOf(icons, m_course->SecondaryUseItemMasterCode()));
}

void GachaSecondaryItemCourseButton::ButtonEnableCheck() { EnableUnlessSpent(false, m_course->IsDrawPermission()); }

DESCRIBE(GachaCustomCourseButton) {
  REQUIRED_FIELDS(m_customBalloonPrefab, m_titleTypes, m_titleSources1);
  FIELDS(m_titleSources2);
}

// Checks the index against both lists that are later read directly. The second source list is
// optional and is read through At instead.
bool GachaCustomCourseButton::HasCustomType() const {
  return m_currentButtonTypeIndex >= 0 && static_cast<size_t>(m_currentButtonTypeIndex) < m_titleTypes.size() &&
         static_cast<size_t>(m_currentButtonTypeIndex) < m_titleSources1.size();
}

void GachaCustomCourseButton::Setup(const GachaDialogSetting& setting, const Shared<tunora::UserDTO>& user,
                                    const GachaItemIcons& icons) {
  // Types count from 1, so type 1 is index 0 and type 0 becomes -1, meaning no custom type. It is
  // set before the base Setup because the title and balloon steps read it.
  m_currentButtonTypeIndex = setting.course->ButtonType() - 1;
  Super::Setup(setting, user, icons);
}

// Keeps the text's original pattern per type and source, read before the first write. Once 10 has
// been filled in, the placeholder is gone from the text, so a later setup with 1 needs the saved
// pattern.
std::string GachaCustomCourseButton::FormatOf(int source, const Ref<Text>& text) {
  const auto key = std::pair(m_currentButtonTypeIndex, source);
  const auto found = m_textFormat.find(key);
  return found != m_textFormat.end() ? found->second : m_textFormat[key] = text->GetText();
}

// Only switches sources on; those of a previous type are switched off by ResetCustomTitle. A type
// outside the listed cases shows nothing.
void GachaCustomCourseButton::SetButtonTitle() {
  if (!HasCustomType()) return;
  const auto index = static_cast<size_t>(m_currentButtonTypeIndex);
  const auto first = m_titleSources1[index];
  const auto second = At(m_titleSources2, index);
  const auto textOf = [](const Ref<GameObject>& object) { return object ? object->GetComponent<Text>() : nullptr; };
  switch (static_cast<SourceType>(m_titleTypes[index])) {
    case SourceType::IMAGE:
      if (const auto image = first ? first->GetComponent<Image>() : nullptr) image->SetEnabled(true);
      break;
    case SourceType::TEXT:
      if (const auto text = textOf(first)) text->SetEnabled(true);
      break;
    case SourceType::TEXT_WITH_HEADER:
      for (const auto& object : {first, second}) {
        if (const auto text = textOf(object)) text->SetEnabled(true);
      }
      break;
    case SourceType::PRESET_CHAIN:
      if (const auto text = textOf(first)) {
        text->SetText(Format(FormatOf(0, text), m_course->ChainCount()));
        text->SetEnabled(true);
      }
      break;
    case SourceType::PRESET_CURRENT_AND_CHAIN: {
      // A setting without step-up data shows step 0.
      const int step = m_setting && m_setting->stepUp ? m_setting->stepUp->StepCount() : 0;
      if (const auto text = textOf(first)) {
        text->SetText(Format(FormatOf(0, text), step));
        text->SetEnabled(true);
      }
      if (const auto text = textOf(second)) {
        text->SetText(Format(FormatOf(1, text), m_course->ChainCount()));
        text->SetEnabled(true);
      }
      break;
    }
  }
}

// Affects the current type only, so Reset has to run before Setup moves the index to another type.
void GachaCustomCourseButton::ResetCustomTitle() {
  if (!HasCustomType()) return;
  const auto index = static_cast<size_t>(m_currentButtonTypeIndex);
  for (const auto& object : {m_titleSources1[index], At(m_titleSources2, index)}) {
    if (!object) continue;
    if (const auto image = object->GetComponent<Image>()) image->SetEnabled(false);
    if (const auto text = object->GetComponent<Text>()) text->SetEnabled(false);
  }
}

// Takes the place of the base step without calling it, so the standard balloon does not exist
// until a countdown needs it.
void GachaCustomCourseButton::SetBalloon() {
  if (!m_customBalloon) {
    m_customBalloon = Clone(m_customBalloonPrefab, m_balloonFrame->GetObject());
    m_customBalloon->GetTransform().SetLocalPosition(Vec3(0));
    m_customBalloon->GetTransform().SetLocalScale(1);
  }
  m_customBalloon->Setup(m_currentButtonTypeIndex);
}

// The custom balloon gives way to the standard one, which is created here if needed and prepared
// for the time text, having had no Setup of its own.
void GachaCustomCourseButton::StartTimer() {
  if (m_customBalloon) m_customBalloon->Reset(m_currentButtonTypeIndex);
  CreateBalloon();
  m_balloon->SetupForTimerComponent();
  m_balloon->StartTimer();
}

void GachaCustomCourseButton::Reset() {
  Super::Reset();
  if (m_customBalloon) m_customBalloon->Reset(m_currentButtonTypeIndex);
  ResetCustomTitle();
}

void GachaCustomCourseButton::ButtonEnableCheck() {
  // Only a daily course counts down. One with another limit and no draws left goes by its
  // permission and holdings.
  EnableUnlessSpent(m_course->RemainCount() == 0 && m_course->DrawLimitType() == DrawLimitTypes::DAILY,
                    m_course->IsDrawPermission() && HoldingsSuffice());
}

DESCRIBE(GachaContent) { REQUIRED_FIELDS(m_charaImage); }

// The picture stays hidden until its sprite arrives; with an empty name or a failed load it
// remains hidden while the object itself is still shown.
Task GachaContent::Setup(std::string pictureName) {
  m_charaImage->SetEnabled(false);
  if (!pictureName.empty()) {
    LoadAssetAsync<Sprite>(pictureName, [this](const Shared<Sprite>& sprite) {
      if (sprite) SetCharaSprite(sprite);
    });
  }
  co_await NextFrame{};
  Show();
}

// While the object is inactive the name is only remembered, the latest replacing any earlier one,
// and OnEnable starts the load. An active object drops a remembered name, so an old picture cannot
// replace the new one later.
void GachaContent::StartSetup(std::string pictureName) {
  if (IsActiveAndEnabled()) {
    m_pendingPicture.reset();
    StartTask(Setup(std::move(pictureName)));
  } else {
    m_pendingPicture = std::move(pictureName);
  }
}

void GachaContent::OnEnable() {
  Super::OnEnable();
  // The exchange empties the remembered name, so enabling the object again does not repeat the
  // load.
  if (m_pendingPicture) StartTask(Setup(*std::exchange(m_pendingPicture, std::nullopt)));
}

// Resizes the image to the sprite but does not switch it on, whereas SetCharaSprite switches it on
// and keeps its size.
void GachaContent::SetSprite(const Shared<Sprite>& sprite) {
  m_charaImage->SetSprite(sprite);
  m_charaImage->SetNativeSize();
}

void GachaContent::SetCharaSprite(const Shared<Sprite>& sprite) {
  m_charaImage->SetSprite(sprite);
  m_charaImage->SetEnabled(true);
}

}  // namespace tunora
