/*
 * Sets up and opens the dialog that asks whether to play a story's song or skip it. Open chooses
 * the buttons and texts, wraps the two callbacks, and fills in the song if the story has one.
 */
#include "screens/story/scene/game_skip_dialog.h"

#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/story/story_master_dto.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(GameSkipDialog) {
  REQUIRED_FIELDS(m_JacketImage, m_TitleLabel, m_DescriptionText, m_PlayQuestionText, m_BackButton, m_DecideButton,
                  m_DecideButton2);
}

void GameSkipDialog::Open(bool isNew, bool isTutorial, const Shared<StoryMasterDTO>& dto, Action<> onOk,
                          Action<> onSkip) {
  // A new story shows m_DecideButton alone; one read before shows m_BackButton with
  // m_DecideButton2.
  m_BackButton->SetActive(!isNew);
  m_DecideButton->SetActive(isNew);
  m_DecideButton2->SetActive(!isNew);
  m_PlayQuestionText->SetText(GetText(isNew ? "game_skip_dialog/title_new" : "game_skip_dialog/title"));
  m_DescriptionText->SetText(isNew ? (isTutorial ? "" : GetText("game_skip_dialog/description_new"))
                                   : GetText("game_skip_dialog/description"));

  // Cancel means skipping here, so it gets the OK sound.
  SetCancelSE(SE::COM_OK);
  SetOkCallback([onOk = std::move(onOk)] {
    if (onOk) onOk();
  });
  SetCancelCallback([onSkip = std::move(onSkip)] {
    if (onSkip) onSkip();
  });

  // If the story, its music or the profile is null, the title and jacket stay as they are.
  const auto& music = dto && dto->MusicMaster() ? dto->MusicMaster()->MusicProfileMaster() : nullptr;
  if (music) {
    m_TitleLabel->SetText(music->Title());
    // The dialog opens without waiting for the jacket, which is put in when it arrives.
    LoadAssetAsync<Texture>(music->DetailJacketTexutreName(), [this](Shared<Texture> jacket) {
      if (jacket) m_JacketImage->SetTexture(std::move(jacket));
    });
  }
  ShowAndOpen();
}

}  // namespace tunora
