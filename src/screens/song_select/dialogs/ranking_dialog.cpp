/*
 * Shows a song's ranking for one of two weeks. Open keeps the song, rankings, icon builder and
 * binder, since every change of tab rebuilds the whole list from them through UpdateRanking. The
 * list clones one row per ranked player, and each row fills its texts, badge and card. A tap on a
 * card leaves as a view event carrying that player's record.
 */
#include "screens/song_select/dialogs/ranking_dialog.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_dto.h"
#include "records/ranking/ranking_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/view/music_select_event.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr int LAST_MEDAL = 3;
constexpr int LAST_OF_THE_TOP = 10;
constexpr int LAST_LISTED = 100;

std::string PositionText(int position) {
  // Positions 1 to 100 are shown as numbers, 101 and beyond get the low rank text, and 0 or less
  // means no rank.
  if (position > LAST_LISTED) return GetText("ranking_dialog/low_rank");
  return position > 0 ? GetText("common/rank", position) : GetText("ranking_dialog/no_rank");
}

}  // namespace

DESCRIBE(RankUnit) { REQUIRED_FIELDS(m_image, m_textures); }

void RankUnit::SetRank(int rank) {
  // Without a rank the badge keeps the picture it has.
  if (rank <= 0) return;
  // Ranks 1, 2 and 3 take pictures 0, 1 and 2. Ranks 4 to 10 all end at picture 3, since the index
  // is capped there, and from 11 on the last picture is used. The list therefore needs at least
  // four pictures for rank 4.
  m_image->SetSprite(rank > LAST_OF_THE_TOP ? m_textures.back() : m_textures.at(std::min(rank - 1, LAST_MEDAL)));
}

DESCRIBE(RankContents) {
  REQUIRED_FIELDS(m_userName, m_userRank, m_userScore, m_rankingText, m_rankUnit, m_cardIconParent,
                  m_decoraionIconParent);
}

void RankContents::SetItem(Shared<RankDTO> rank, UIIconBuilder& builder, const Shared<IAssetsBinder>& binder) {
  // Kept for OnItem, which sends it along when the card is tapped.
  m_rank = rank;
  m_userName->SetText(rank->UserName());
  m_userRank->SetText(Format("Rank:{0:#,0}", rank->UserRank()));
  m_userScore->SetText(Format("Score:{0:#,0}", rank->Score()));
  // The first three have no number; their badge alone tells the place.
  m_rankingText->SetText(rank->Rank() > LAST_MEDAL ? GetText("rank_contents/rank", rank->Rank()) : "");
  m_rankUnit->SetRank(rank->Rank());
  builder.CreateCardM(binder, m_cardIconParent, rank->IsAwake(), rank->MainCardMaster(), rank->LimitBreak())
      ->SetOnClick(Bind(this, &RankContents::OnItem));
  // The decoration is optional, and its parent stays untouched without one.
  if (rank->DecorationMaster()) builder.CreateDecorationS(m_decoraionIconParent, rank->DecorationMaster(), binder);
}

void RankContents::OnItem() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(MusicSelectEvent::RankingItemClick, m_rank);
}

DESCRIBE(RankList) { REQUIRED_FIELDS(m_rankListPrefab); }

void RankList::SetRankList(const RankingDTO& ranking, UIIconBuilder& builder, const Shared<IAssetsBinder>& binder) {
  // The old rows go first, as the list is filled again at each change of week.
  Owner().DestroyChildren();
  for (const auto& rank : ranking.Ranks()) Clone(m_rankListPrefab, GetObject())->SetItem(rank, builder, binder);
}

DESCRIBE(RankingDialog) {
  REQUIRED_FIELDS(m_TitleLabel, m_thisWeekLabel, m_lastWeekLabel, m_myRanking, m_myScore, m_difficultyImage,
                  m_difficultyImages, rankList, m_scrollRect);
  ACTIONS(OnToggleThisWeek, OnToggleLastWeek);
}

void RankingDialog::Open(Shared<MusicDTO> music, Shared<RankingsDTO> rankings, Ref<UIIconBuilder> builder,
                         Shared<IAssetsBinder> binder, Action<> onClosed) {
  // The caller's callback is handed on to the closing, so it belongs to the cancel path.
  SetCancelCallback(Bind(this, [this, onClosed] { CloseAndHide(onClosed); }));
  m_music = std::move(music);
  m_rankings = std::move(rankings);
  m_builder = std::move(builder);
  m_assetsBinder = std::move(binder);

  const auto tabText = [this](const std::string& format, int period) {
    return Format(format, m_rankings->Item(period)->StartAtStr(), m_rankings->Item(period)->EndAtStr());
  };
  m_thisWeekLabel->SetText(tabText(GetText("ranking_dialog/this_week"), THIS_WEEK));
  m_lastWeekLabel->SetText(tabText(GetText("ranking_dialog/last_week"), LAST_WEEK));
  // The period is not reset here, so a dialog opened again shows the week chosen last, and the
  // fields above must already be set.
  UpdateRanking();
  BaseDialog::Open();
}

void RankingDialog::ChangePeriod(int period) {
  // A tab also reports being switched off.
  const Ref<Text>& label = period == THIS_WEEK ? m_thisWeekLabel : m_lastWeekLabel;
  // The toggle is found through its label. Switching from this week to last week makes both tabs
  // report; the one switched off is dropped here, as is a tap on the week already shown.
  if (period == m_periodValue || !label->GetComponentInParent<Toggle>()->IsOn()) return;
  PlaySe(SE::COM_OK_S);
  m_periodValue = period;
  UpdateRanking();
}

void RankingDialog::UpdateRanking() {
  const RankingDTO& ranking = *m_rankings->Item(m_periodValue);
  m_TitleLabel->SetText(m_music->Title());
  m_myRanking->SetText(PositionText(ranking.MyRank()));
  // A score of 0 counts as none and shows dashes.
  m_myScore->SetText(ranking.MyScore() != 0 ? Format("(Score:{0:#,0})", ranking.MyScore()) : "(Score:---)");
  rankList->SetRankList(ranking, *m_builder, m_assetsBinder);
  // The new list starts at its top, wherever the previous one was scrolled to.
  m_scrollRect->SetVerticalNormalizedPosition(1);
  m_difficultyImages->SetToImage(m_difficultyImage, m_music->Difficulty());
}

}  // namespace tunora
