/*
 * Shows the chosen song and what paying for it leaves the player. Both SetData overloads fill the
 * song's part through SetCommonData, then work out a price in action points or event items and
 * pass it to ShowCost. They can be called again whenever the boost or the player's holdings
 * change, as each call rewrites the figures.
 */
#include "screens/song_select/order/order_music_info.h"

#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/music/music_select_proxy.h"
#include "records/music/music_event_item_dto.h"
#include "records/user/user_dto.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/indicators/stars.h"

namespace tunora {

DESCRIBE(OrderMusicInfo) {
  REQUIRED_FIELDS(jacket, title, m_artist, m_stars, m_difficulty, m_singerType, m_feelType, m_difficulties,
                  m_singerTypes, m_feelTypes, diffRate, m_apLabel, nowAP, afterAP, needsAP);
}

void OrderMusicInfo::SetData(const MusicDTO& music, const UserDTO& user, int magnification,
                             const std::string& itemMasterCode) {
  SetCommonData(music);
  // A magnification of 0, when no boost is offered, still costs one play. For a song of 10 points,
  // 0 and 1 give 10, and 3 gives 30. With an item code the cost is 0, so the amounts before and
  // after are equal.
  const int cost = itemMasterCode.empty() ? std::max(1, magnification) * music.RequiredActionPoint() : 0;
  ShowCost("AP", user.CurrentActionPoint(), cost);
}

void OrderMusicInfo::SetData(const MusicDTO& music, const MusicSelectProxy& proxy,
                             const Shared<EventMasterDTO>& eventMaster, int magnification) {
  SetCommonData(music);
  // The label carries the short name of the event's item, and the amounts count that item instead
  // of action points. The magnification is raised to at least 1 here too.
  ShowCost(LocalizationManager::GetText("order_music_info/item", MusicEventItemDTO::GetItemShortName(eventMaster)),
           proxy.GetItemQuantity(music), std::max(1, magnification) * music.RequiredItemQuantity());
}

void OrderMusicInfo::SetCommonData(const MusicDTO& music) {
  title->SetText(music.ViewTitle());
  m_artist->SetText(music.ArtistName());
  diffRate->SetText(std::to_string(music.DifficultyLevel()));
  m_stars->SetValue(music.DifficultyLevel());
  m_difficulties->SetToImage(m_difficulty, music.Difficulty());
  m_singerTypes->SetToImage(m_singerType, music.SingerType());
  m_feelTypes->SetToImage(m_feelType, music.FeelType());
  // The jacket is loaded apart from the texts: they change at once, and the picture follows when
  // its texture arrives.
  LoadAssetAsync<Texture>(music.SmallJacketTextureName(),
                          [this](Shared<Texture> texture) { jacket->SetTexture(std::move(texture)); });
}

void OrderMusicInfo::ShowCost(const std::string& label, int now, int cost) {
  m_apLabel->SetText(label);
  nowAP->SetText(std::to_string(now));
  // The remainder is not cut off at 0: with 5 held and a cost of 20 it shows -15 and plays
  // "alert". Holding exactly the cost shows 0 and stays "normal".
  afterAP->SetText(std::to_string(now - cost));
  afterAP->GetComponent<Animator>()->Play(now < cost ? "alert" : "normal");
  needsAP->SetText(Format("(-{0})", cost));
}

}  // namespace tunora
