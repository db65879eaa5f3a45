/*
 * Shows the level, the difficulty and the cost of a song, counted in event items or in action
 * points.
 */
#include "screens/song_select/list/info_script.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_dto.h"
#include "records/music/music_event_item_dto.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/indicators/stars.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(InfoScript) {
  REQUIRED_FIELDS(m_stars, m_apLabel, m_ap, m_difficulty, m_difficultyImage, m_alertText, m_difficultyImages);
}

// Without a song ChangeDifficulty is not called, so the hidden panel keeps the last song's values.
void InfoScript::ChangeMusic(const Shared<MusicDTO>& music, const Shared<EventMasterDTO>& eventMaster) {
  SetActive(static_cast<bool>(music));
  m_alertText->SetActive(!music);
  if (music) ChangeDifficulty(music, eventMaster);
}

void InfoScript::ChangeDifficulty(const Shared<MusicDTO>& music, const Shared<EventMasterDTO>& eventMaster) {
  // False without a song, so eventMaster is used for an event's song and nowhere else.
  const bool costsItems = music && music->TermType() == MusicTermTypes::Event;
  m_apLabel->SetText(costsItems ? GetText("info_script/required_item", MusicEventItemDTO::GetItemShortName(eventMaster))
                                : GetText("info_script/required_ap"));
  m_stars->SetValue(music ? music->DifficultyLevel() : 0);
  // A direct call may pass no song: the stars are then 0 and the texts dashes, while the
  // difficulty image keeps what it had.
  if (!music) {
    m_ap->SetText("-");
    m_difficulty->SetText("-");
    return;
  }
  m_ap->SetText(std::to_string(costsItems ? music->RequiredItemQuantity() : music->RequiredActionPoint()));
  m_difficulty->SetText(std::to_string(music->DifficultyLevel()));
  m_difficultyImages->SetToImage(m_difficultyImage, music->Difficulty());
}

}  // namespace tunora
