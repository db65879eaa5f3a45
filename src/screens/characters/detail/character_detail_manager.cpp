/*
 * Fills a character's page from the fetched details and answers its buttons. SetData has to come
 * first, since the lists, the new marks and the voice selection read the details it stores.
 * Opening the costumes or the voices slides the right-hand side out, and closing them slides it
 * back. The voices, like leaving the scene, also make the model vanish, with the header's touches
 * off until that has ended. The cards and the stories are left to the scene through view events.
 */
#include "screens/characters/detail/character_detail_manager.h"
#include "engine/format/format.h"

#include "engine/widgets/slider.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/se.h"
#include "presentation/model/ui_live2d_player.h"
#include "proxies/character/character_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "records/character/character_detail_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "scenes/icons/collection_icons.h"
#include "scenes/widgets/voice_subtitle_panel.h"
#include "screens/characters/detail/character_detail_panels.h"

namespace tunora {

DESCRIBE(CharacterDetailManager) {
  REQUIRED_FIELDS(m_Live2D, m_CostumeChange, m_VoiceList, m_SubtitlePanel, m_Profile, m_RightSlide, m_CharacterRankList,
                  m_CostumeNew, m_VoiceNew, m_StoryNew, m_CharacterName, m_CharacterName2, m_TrustLevel, m_TrustExpNext,
                  m_Trustbar, m_Level, m_LevelExpNext, m_LevelBar, m_Sin, m_Gi, m_Tai, m_Live2DButton);
  FIELDS(m_CardNew, m_SchoolLine, m_CharaYPos, m_CharaOnePosX, m_CharaPosY, m_CharaScale, m_Live2DButtonSize,
         m_Live2DButtonPosY, m_Live2DButtonOnePosX, m_SubtitlePanelPosX);
  ACTIONS(onReleaseList, onProfile, onCard, onCostume, onCostumeClose, onVoice, onVoiceClose, onStory, onLive2DTouch);
}

namespace {

constexpr char NO_VALUE[] = "---";

// Index into the tables that have one entry for each screen aspect.
int AspectIndex() { return static_cast<int>(OrvexUtils::GetAspect()); }

}  // namespace

void CharacterDetailManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(CharacterDetailCostumeIcon::CHANGE_COSTUME, &CharacterDetailManager::OnChangeCostume);
  AddViewEventHandler(CharacterDetailVoiceIcon::VOICE_SELECTED, &CharacterDetailManager::OnVoiceSelected);
  const Vec3 at = m_SubtitlePanel->GetTransform().LocalPosition();
  // Only x and the depth are replaced, and y stays as laid out. An aspect outside the table makes
  // `at` throw instead of reading past the end.
  m_SubtitlePanel->GetTransform().SetLocalPosition(Vec3(m_SubtitlePanelPosX.at(AspectIndex()), at.y, MODEL_DEPTH));
}

void CharacterDetailManager::SetData(Shared<CharacterDetailDTO> detail) {
  CharacterProxy& proxy = GetProxy<CharacterProxy>();
  m_ServerTime = proxy.ServerTime();
  const Shared<CharacterDTO>& character = proxy.SelectCharacter();
  // m_master is the costume; the character's own master is the local `master` below.
  m_master = character->CostumeMaster();
  const Shared<CharacterMasterDTO>& master = character->CharacterMaster();

  m_CharacterName->SetText(Format("<i>{0}</i>", master->Name()));
  m_CharacterName2->SetText(Format("<i>{0}</i>", master->NameRoman()));
  m_TrustLevel->SetText(std::to_string(character->Rank()));
  // The second test also prevents a division by zero. With 30 of 120 points the label reads 30/120
  // and the bar stands at 0.25; at the rank cap they show --/-- and a full bar.
  if (character->Rank() < character->RankCap() && character->NextRankExp() > 0) {
    m_TrustExpNext->SetText(Format("{0}/{1}", character->RankExp(), character->NextRankExp()));
    m_Trustbar->SetValue(static_cast<float>(character->RankExp()) / static_cast<float>(character->NextRankExp()));
  } else {
    m_TrustExpNext->SetText("--/--");
    m_Trustbar->SetValue(1);
  }
  m_Level->SetText(NO_VALUE);
  m_LevelExpNext->SetText(NO_VALUE);
  m_LevelBar->SetValue(0);
  for (const Ref<Text>& label : {m_Sin, m_Gi, m_Tai}) label->SetText(NO_VALUE);

  // No index equals -1, so a character without a school has every line hidden. A school type of 2
  // shows the third entry alone, and null entries are skipped.
  const int school = master->SchoolMaster() ? master->SchoolMaster()->SchoolType() : -1;
  for (int index = 0; index < std::ssize(m_SchoolLine); ++index) {
    if (m_SchoolLine[index]) m_SchoolLine[index]->SetActive(index == school);
  }

  m_live2dActionPlayer = MakeShared<UILive2DPlayer>(PageVoices(this));
  // Stored before the next call, because CheckNewMark reads the member.
  m_CharacterDetailDTO = std::move(detail);
  CheckNewMark();
  m_PlayVoiceIcon = nullptr;
}

void CharacterDetailManager::CheckNewMark() {
  m_CostumeNew->SetActive(m_CharacterDetailDTO->HasCostumeNew());
  m_VoiceNew->SetActive(m_CharacterDetailDTO->HasVoiceNew());
  m_StoryNew->SetActive(m_CharacterDetailDTO->HasStoryNew());
}

void CharacterDetailManager::UpdateStoryNewMark() {
  // The stored details date from before the visit to the stories, so the mark follows the proxy's
  // chapter code instead.
  m_StoryNew->SetActive(!GetProxy<StoryProxy>().UpdateEventChapterCode.empty());
}

// Buttons

void CharacterDetailManager::onReleaseList() {
  PlaySe(SE::COM_OK_S);
  m_CharacterRankList->SetData();
}

void CharacterDetailManager::onProfile() {
  PlaySe(SE::COM_OK);
  CharacterProxy& proxy = GetProxy<CharacterProxy>();
  m_Profile->SetData(proxy.GetProfile(), proxy.SelectCharacter()->CharacterMaster());
}

void CharacterDetailManager::onCard() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(GOTO_CARD_LIST);
}

void CharacterDetailManager::onStory() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(GOTO_STORY);
}

void CharacterDetailManager::onCostume() {
  PlaySe(SE::COM_OK);
  m_RightSlide->onRightOut();
  m_CostumeChange->SetData(m_CharacterDetailDTO, m_ServerTime);
}

void CharacterDetailManager::onCostumeClose() {
  PlaySe(SE::COM_CANCEL);
  m_RightSlide->onRightIn();
  m_CostumeChange->onClose();
}

void CharacterDetailManager::onVoice() {
  PlaySe(SE::COM_OK);
  // Set until the model has vanished. Meanwhile onVoiceClose does nothing; otherwise it would
  // start loading the model again and the StopAllTasks below would stop that task.
  isVoiceButton = true;
  m_RightSlide->onRightOut();
  VanishModel(Bind(this, [this] {
    StopVoice();
    StopAllTasks();
    Header()->OnTouchOn();
    isPushReloadButton = false;
    isVoiceButton = false;
  }));
  m_VoiceList->SetData(m_CharacterDetailDTO);
  Header()->OnTouchOff();
  // The touch area and the subtitles go with the model, which is not shown beside the voice list.
  m_Live2DButton->GetObject()->SetActive(false);
  m_SubtitlePanel->SetActive(false);
}

void CharacterDetailManager::onVoiceClose() {
  if (isVoiceButton) return;
  PlaySe(SE::COM_CANCEL);
  // The header's touches come back through this callback, which belongs to the loading of the
  // model.
  StartTask(Live2DLoadtoMotion(Bind(this, [this] { Header()->OnTouchOn(); })));
  m_RightSlide->onRightIn();
  m_VoiceList->onClose();
  Header()->OnTouchOff();
  StopVoice();
  // The voice is cut short here, so the icon selected last is told to switch off as well.
  if (m_PlayVoiceIcon) m_PlayVoiceIcon->VoiceOff();
  m_Live2DButton->GetObject()->SetActive(true);
}

void CharacterDetailManager::OnVoiceSelected(const Ref<VoiceIcon>& icon) {
  const Shared<VoiceMasterDTO>& voice = icon->VoiceMaster();
  PushVoicePlayingEvent(voice);
  // The earlier icon is switched off only if it is another one with another voice. Pressing the
  // same icon again must leave it on, because its onclick has called VoiceOn just before sending
  // this event.
  if (m_PlayVoiceIcon && m_PlayVoiceIcon != icon && m_PlayVoiceIcon->VoiceMaster()->Code() != voice->Code())
    m_PlayVoiceIcon->VoiceOff();
  m_PlayVoiceIcon = icon;
  // The details are updated first, so the page's mark goes out when this was the last new voice.
  m_CharacterDetailDTO->VoiceNewUpdate(voice->Code());
  m_VoiceNew->SetActive(m_CharacterDetailDTO->HasVoiceNew());
}

void CharacterDetailManager::OutScene() {
  // With the costumes open the right-hand side is already out, so the costume list is closed in
  // its place.
  if (m_CostumeChange->IsActiveSelf()) {
    m_CostumeChange->onClose();
  } else {
    m_RightSlide->onRightOut();
  }
  // The voice and the tasks are stopped in the callback and not at once, as the vanishing itself
  // has to run to its end.
  VanishModel(Bind(this, [this] {
    StopVoice();
    StopAllTasks();
    Header()->OnTouchOn();
  }));
  Header()->OnTouchOff();
  m_SubtitlePanel->SetActive(false);
}

// A null voice sends no tracking event.
void CharacterDetailManager::PushVoicePlayingEvent(const Shared<VoiceMasterDTO>& voice) {
  if (voice) GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::VociePlaying, voice->Code());
}

void CharacterDetailManager::PushCharaTappingEvent(const Shared<CostumeMasterDTO>& costume) {
  if (costume) GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::CharaTapping, costume->Code());
}

}  // namespace tunora
