/*
 * Lets the player choose the level range and boost for a draw, and hands both to the series. The
 * sliders are the only store of the levels: their listeners hold the gap and refresh the texts,
 * and LowerLevel and UpperLevel read them back. Any change of boost or action points ends in
 * UpdateRequiredAPText, which prices the draw through RequiredAP. The draw button checks that same
 * price, then writes the choices to the saved settings and the series before it raises the event
 * that starts the draw.
 */
#include "screens/events/series/music_list/music_lottery_page.h"

#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/slider.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/item/item_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/item/item_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/paging/slide.h"
#include "scenes/tips/guide.h"
#include "screens/events/series/music_list/series_music_list.h"
#include "screens/shop/recovery/lack_ap_page.h"
#include "screens/song_select/boost/boost_dialog_base.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr char NO_AP_LEFT[] = "---";

// The bands of the difficulty strip, as levels: easy goes up to 7, normal and hard are five levels each, expert
// starts at 18.
constexpr int LAST_EASY_LEVEL = 7;
// Normal therefore covers levels 8 to 12 and hard 13 to 17.
constexpr int BAND_LEVELS = 5;
constexpr int LAST_HARD_LEVEL = 17;

}  // namespace

DESCRIBE(MusicLotteryPage) {
  REQUIRED_FIELDS(m_slide, m_minDifficultySlider, m_maxDifficultySlider, m_difficultyRangeMinText,
                  m_difficultyRangeMaxText, m_difficultyLabelRoot, m_easyLabel, m_normalLabel, m_hardLabel,
                  m_expertLabel, m_jacketIcon, m_requiredAPText, m_beforeAPText, m_afterAPText, m_boostDialogPrefab,
                  m_boostButton, m_boostText);
  FIELDS(m_minDifficulty, m_maxDifficulty);
  ACTIONS(OnMusicLotteryButton, OnBoostButton);
}

// The order matters: slider ranges come before the saved levels, and the boost dialog must exist
// before BoostSettingDecide can ask it for an index.
void MusicLotteryPage::Setup() {
  m_series = GetProxy<SeriesProxy>().SeriesDTO();
  m_minDifficultySlider->SetMinValue(static_cast<float>(m_minDifficulty));
  m_minDifficultySlider->SetMaxValue(static_cast<float>(m_maxDifficulty));
  // This slider runs on negated levels, from -20 to -1 with the default range, so level 15 is held
  // as -15 and a higher level is a smaller value.
  m_maxDifficultySlider->SetMinValue(static_cast<float>(-m_maxDifficulty));
  m_maxDifficultySlider->SetMaxValue(static_cast<float>(-m_minDifficulty));
  SetupDifficultyLabels();
  // Attached first, so that the gap is kept while the saved levels are applied too.
  m_minDifficultySlider->OnValueChanged().Add(this, [this](float value) { OnMinDifficultyChanged(value); });
  m_maxDifficultySlider->OnValueChanged().Add(this, [this](float value) { OnMaxDifficultyChanged(value); });
  LoadDifficultySettings();
  UpdateDifficultyRangeTexts();

  const bool hasBoosts = !m_series->ApBoosts().empty();
  m_boostButton->SetActive(hasBoosts);
  // Zero stands for no boost. RequiredAP charges the plain price for it, and BoostSettingDecide
  // does not overwrite it when handed 0.
  if (!hasBoosts) m_currentBoostMagnification = 0;

  // It stays hidden until it is opened.
  m_boostDialog = Clone(m_boostDialogPrefab, GetObject());
  m_boostDialog->InitializeForSeries(GetProxy<SeriesProxy>(), GetProxy<UserProxy>().LoginInfo()->User(),
                                     m_series->RequiredAP());
  // Called for its side effects: it writes the boost text and finds the content index that the
  // next line gives to the dialog.
  BoostSettingDecide(m_currentBoostMagnification, "");
  m_boostDialog->SetDefalultContent(m_currentBoostContentIndex);
  m_boostDialog->SetHelpDialog(Bind(this, [this] {
    Guide::Create(AssetsBinder(), GetRootPage()->GetObject(), Bind(this, [this](const Ref<Guide>& guide) {
                    guide->ShowTips(AssetsBinder(), Guide::GuideTips::Boost);
                  }));
    PlaySe(SE::COM_OK_S);
  }));

  if (const auto profile = m_series->SeriesMusicList()->SPMusicProfile()) {
    LoadAssetAsync<Texture>(profile->MiddleJacketTextureName(), [this](const Shared<Texture>& jacket) {
      m_jacketIcon->SetTexture(jacket);
      m_jacketIcon->SetEnabled(true);
    });
  }

  m_lackAPPage = LackAPPage::Of(GetObject(), AssetsBinder());
  // Using an item changes the number held, so the items are requested again and the texts follow
  // from there. The other callback has no items to recount and refreshes the texts directly.
  m_lackAPPage->SetCloseAfterUseItemDialogCallback(Bind(this, [this] { StartTask(CountRecoverItems()); }));
  m_lackAPPage->SetCloseAfterUsePulseGemDialog(Bind(this, &MusicLotteryPage::UpdateRequiredAPText));
  UpdateRequiredAPText();
}

void MusicLotteryPage::OnStart() {
  Super::OnStart();
  // The page is set up while the scene is still hidden, so its tasks start here.
  StartTask(CountRecoverItems());
  StartTask(APInfoUpdator());
}

void MusicLotteryPage::SlideIn(Action<> callback) { m_slide->onRightIn(std::move(callback)); }

void MusicLotteryPage::SlideOut(Action<> callback) { m_slide->onRightOut(std::move(callback)); }

// Levels

void MusicLotteryPage::SetupDifficultyLabels() {
  const float width = std::trunc(m_difficultyLabelRoot->Size().x);
  const float levels = static_cast<float>(m_maxDifficulty - m_minDifficulty + 1);
  const auto fit = [&](const Ref<Transform>& band, int bandLevels) {
    // The four level counts add up to the whole range, and rounding down keeps the bands from
    // exceeding the root. At a width of 1000 and levels 1 to 20, easy gets 7/20 or 350, normal and
    // hard 250 each, and expert 150.
    band->SetSize({std::floor(width * static_cast<float>(bandLevels) / levels), band->Size().y});
  };
  fit(m_easyLabel, LAST_EASY_LEVEL + 1 - m_minDifficulty);
  fit(m_normalLabel, BAND_LEVELS);
  fit(m_hardLabel, BAND_LEVELS);
  fit(m_expertLabel, m_maxDifficulty - LAST_HARD_LEVEL);
}

void MusicLotteryPage::LoadDifficultySettings() {
  const SeriesProxy& proxy = GetProxy<SeriesProxy>();
  int lower = proxy.LoadDifficultySetting(SeriesProxy::MinDifficultyKey);
  if (lower == SeriesProxy::KEY_NOT_FOUND) {
    lower = DEFAULT_MIN_DIFFICULTY_VALUE;
  } else {
    // The top is lowered by the gap so that an upper level still fits above: with levels 1 to 20,
    // a saved 19 becomes 17.
    lower = std::clamp(lower, m_minDifficulty, m_maxDifficulty - MINIMUM_DIFFICULTY_RANGE);
  }
  // The upper level is stored as the slider holds it, negated.
  int upper = proxy.LoadDifficultySetting(SeriesProxy::MaxDifficultyKey);
  if (upper == SeriesProxy::KEY_NOT_FOUND) {
    upper = -DEFAULT_MAX_DIFFICULTY_VALUE;
  } else if (std::abs(upper) > m_maxDifficulty) {
    // Compared by size because of the sign: a saved -25 becomes -20, and a saved -2 becomes -4,
    // the lowest upper level that leaves the gap above 1.
    upper = -m_maxDifficulty;
  } else if (std::abs(upper) < m_minDifficulty + MINIMUM_DIFFICULTY_RANGE) {
    upper = -(m_minDifficulty + MINIMUM_DIFFICULTY_RANGE);
  }
  // The lower level is restored first and then the upper one, each through its listener, so that a pair closer than
  // the gap keeps it by moving the upper level up. Meanwhile the upper slider stands at the top of its range: against
  // the layout's 15, a lower level above 12 would come back pushed down.
  m_maxDifficultySlider->SetValueWithoutNotify(static_cast<float>(-m_maxDifficulty));
  m_minDifficultySlider->SetValue(static_cast<float>(lower));
  // A saved pair of 14 and -15 shows the effect: 14 stands, then the listener finds 15 below 14 +
  // 3 and moves the slider to -17, giving 14 to 17.
  m_maxDifficultySlider->SetValue(static_cast<float>(upper));
  UpdateDifficultyRangeTexts();
}

int MusicLotteryPage::LowerLevel() const { return static_cast<int>(m_minDifficultySlider->Value()); }

// The sign is dropped here, so callers work with plain levels: a slider value of -15 gives 15.
int MusicLotteryPage::UpperLevel() const { return std::abs(static_cast<int>(m_maxDifficultySlider->Value())); }

void MusicLotteryPage::OnMinDifficultyChanged(float value) {
  const int upper = UpperLevel();
  // The slider being moved gives way, not the other one. With the upper level at 15, a lower level
  // of 13 is put back to 12; the listener then runs for 12, which passes the test, so the
  // correction does not repeat.
  if (static_cast<int>(value) > upper - MINIMUM_DIFFICULTY_RANGE) {
    m_minDifficultySlider->SetValue(static_cast<float>(upper - MINIMUM_DIFFICULTY_RANGE));
  }
  UpdateDifficultyRangeTexts();
}

void MusicLotteryPage::OnMaxDifficultyChanged(float value) {
  const int lower = LowerLevel();
  // The mirror case: with the lower level at 10, dragging the upper one to 11 puts it back to 13,
  // held as -13.
  if (std::abs(static_cast<int>(value)) < lower + MINIMUM_DIFFICULTY_RANGE) {
    m_maxDifficultySlider->SetValue(static_cast<float>(-(lower + MINIMUM_DIFFICULTY_RANGE)));
  }
  UpdateDifficultyRangeTexts();
}

void MusicLotteryPage::UpdateDifficultyRangeTexts() {
  m_difficultyRangeMinText->SetText(std::to_string(LowerLevel()));
  m_difficultyRangeMaxText->SetText(std::to_string(UpperLevel()));
}

// Action points

int MusicLotteryPage::RequiredAP() const {
  // A magnification of 0 must not make the draw free, so it counts as 1. A price of 10 costs 10 at
  // 0 or 1, and 30 at 3.
  return m_series->RequiredAP() * (m_currentBoostMagnification == 0 ? 1 : m_currentBoostMagnification);
}

void MusicLotteryPage::UpdateRequiredAPText() {
  const int current = GetProxy<UserProxy>().LoginInfo()->User()->CurrentActionPoint();
  const int after = current - RequiredAP();
  m_beforeAPText->SetText(std::to_string(current));
  // Holding exactly the price shows 0; the dashes appear only when the points fall short, which is
  // also when the draw button refuses.
  m_afterAPText->SetText(after < 0 ? NO_AP_LEFT : std::to_string(after));
  m_requiredAPText->SetText(Format("(-{0})", RequiredAP()));
}

Task MusicLotteryPage::CountRecoverItems() {
  {
    // The inner block ends the hold on the loading view before the texts are refreshed.
    const LoadingViewHold loading = HoldLoadingView();
    // Cleared before the request, so a failed answer leaves 0, and a repeated count does not add
    // to the previous one.
    m_hasRecoverItemNum = 0;
    const auto held = co_await GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::AP_RECOVER_ITEM);
    if (held) {
      for (const auto& item : (*held)->Items()) m_hasRecoverItemNum += item->Quantity();
    }
  }
  UpdateRequiredAPText();
}

Task MusicLotteryPage::APInfoUpdator() {
  const auto& user = GetProxy<UserProxy>().LoginInfo()->User();
  // Read afresh on each pass, so a maximum that changes with the player's rank is followed while
  // the loop runs.
  const auto maximum = [&user] { return user->UserRankMaster()->ActionPointMax(); };
  if (user->CurrentActionPoint() >= maximum()) co_return;
  int remembered = user->CurrentActionPoint();
  while (true) {
    if (user->CurrentActionPoint() >= maximum()) {
      UpdateRequiredAPText();
      co_return;
    }
    // Looks once a second but rewrites the texts only when the points differ from the remembered
    // value, whether they rose or fell.
    if (user->CurrentActionPoint() != remembered) {
      remembered = user->CurrentActionPoint();
      UpdateRequiredAPText();
    }
    co_await Seconds{1};
  }
}

// Boosts and the draw

void MusicLotteryPage::BoostSettingDecide(int magnification, const std::string& itemMasterCode) {
  m_boostText->SetText(magnification < 2 ? GetText("order_page/boost_rate")
                                         : GetText("order_page/boost_rate_color", magnification));
  // Only a positive magnification is taken over; 0 leaves the current one in place.
  if (magnification > 0) m_currentBoostMagnification = magnification;
  UpdateRequiredAPText();
  if (!m_boostDialog) return;
  const int index = m_boostDialog->GetCurrentContentIndex(magnification, itemMasterCode);
  // An index of -1 means the dialog has no matching content, and the earlier index is kept.
  if (index != -1) m_currentBoostContentIndex = index;
}

void MusicLotteryPage::OnBoostButton() {
  PlaySe(SE::COM_OK);
  if (!m_boostDialog) return;
  m_boostDialog->Open(
      Bind(this, [this](int magnification, std::string itemCode) { BoostSettingDecide(magnification, itemCode); }));
}

void MusicLotteryPage::OnMusicLotteryButton() {
  PlaySe(SE::COM_OK);
  // Checked before anything is saved, so a draw the player cannot pay for leaves both the settings
  // and the series untouched.
  if (GetProxy<UserProxy>().LoginInfo()->User()->CurrentActionPoint() < RequiredAP()) {
    m_apStatus = APStatus::NEED_RECOVERY;
    // The second argument says whether any recovery items are held, not how many.
    m_lackAPPage->ShowLackAP(1, m_hasRecoverItemNum != 0 ? 1 : 0);
    return;
  }
  m_apStatus = APStatus::OK;
  SeriesProxy& proxy = GetProxy<SeriesProxy>();
  proxy.SaveDifficultySetting(SeriesProxy::MinDifficultyKey, LowerLevel());
  // Saved as the slider holds it, because LoadDifficultySettings expects the negative form, while
  // the series below receives plain levels. A range of 10 to 15 is saved as 10 and -15, and handed
  // to the series as 10 and 15.
  proxy.SaveDifficultySetting(SeriesProxy::MaxDifficultyKey, static_cast<int>(m_maxDifficultySlider->Value()));
  m_series->SetSelectedBoostQuantity(m_series->ApBoosts().empty() ? 0 : m_currentBoostMagnification);
  m_series->SetSelectedMinDifficulty(LowerLevel());
  m_series->SetSelectedMaxDifficulty(UpperLevel());
  // Raised last, since the scene's handler starts the draw and the choices must already be in the
  // series.
  DispatchViewEvent(SeriesMusicListEvent::MusicLotteryButtonEvent);
}

}  // namespace tunora
