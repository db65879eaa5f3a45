#include "proxies/story/story_proxy.h"

#include "foundation/utils/utils.h"
#include "records/story/character_stories_dto.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/story_vo.h"

namespace tunora {

template <class VO, class Build, class Result>
void StoryProxy::RequestAndBuildOnWorker(const std::string& url, const ApiRequest& request, Build build,
                                         std::type_identity_t<Action<Result>> callback) {
  const auto result = std::make_shared<Result>();
  RequestJsonOnBgThread<VO>(
      url, request, [=](Shared<VO> vo) { *result = build(vo); }, [=] { Utils::Call(callback, *result); });
}

void StoryProxy::RequestStoryTop(Action<Shared<StoryTopDTO>> callback) {
  RequestJson<StoryTopVO>("/api/stories", [=, this](Shared<StoryTopVO> vo) {
    StoryTop = MakeShared<StoryTopDTO>(vo, MasterFinder());
    Utils::Call(callback, StoryTop);
  });
}

void StoryProxy::RequestMainStories(Action<Shared<MainStoriesDTO>> callback) {
  const auto request = CreateGetRequest().AddPayload("story_edition_master_code", SelectStoryEditionCode);
  const auto build = [this](Shared<StoriesVO> vo) { return MakeShared<MainStoriesDTO>(vo, MasterFinder()); };
  RequestAndBuildOnWorker<StoriesVO>("/api/stories/main", request, build, std::move(callback));
}

void StoryProxy::RequestEventChapters(Action<Shared<EventChaptersDTO>> callback) {
  const auto build = [this](Shared<EventStoriesVO> vo) { return MakeShared<EventChaptersDTO>(vo, MasterFinder()); };
  RequestAndBuildOnWorker<EventStoriesVO>("/api/stories/event", CreateGetRequest(), build, std::move(callback));
}

void StoryProxy::RequestEventStories(const std::string& chapterCode, Action<Shared<EventStoriesDTO>> callback) {
  const auto request = CreateGetRequest().AddPayload("chapter_master_code", chapterCode);
  RequestJson<StoriesVO>("/api/stories/event_detail", request, [=, this](Shared<StoriesVO> vo) {
    Utils::Call(callback, MakeShared<EventStoriesDTO>(vo, chapterCode, ServerTime(), MasterFinder()));
  });
}

void StoryProxy::RequestNewStoryCharacter(Action<std::vector<std::string>> callback) {
  RequestJson<NewStoryCharacterVO>("api/stories/character",
                                   [=](Shared<NewStoryCharacterVO> vo) { Utils::Call(callback, vo->characters); });
}

void StoryProxy::RequestCharacterStories(const std::string& characterMasterCode, int rank,
                                         Action<Shared<CharacterStoriesDTO>> callback) {
  const auto request = CreateGetRequest().AddPayload("character_master_code", characterMasterCode);
  const auto build = [=, this](Shared<CharacterStoriesVO> vo) {
    const auto stories = MakeShared<CharacterStoriesDTO>(vo, characterMasterCode, rank, ServerTime());
    stories->SetCharacterStories(MasterFinder());
    return stories;
  };
  RequestAndBuildOnWorker<CharacterStoriesVO>("api/stories/character_detail", request, build, std::move(callback));
}

void StoryProxy::RequestStoryReward(const std::string& storyMasterCode, Action<Shared<StoryRewardsDTO>> callback) {
  const auto request = CreatePostRequest().AddPayload("story_master_code", storyMasterCode);
  RequestJson<StoryRewardsVO>("/api/collections/clear_story", request, [=, this](Shared<StoryRewardsVO> vo) {
    Utils::Call(callback, MakeShared<StoryRewardsDTO>(vo->rewards, MasterFinder()));
  });
}

void StoryProxy::ReleaseStory(const std::string& storyMasterCode, const std::string& itemMasterCode, int quantity,
                              Action<> callback) {
  const UseStoryKeyVO body{.story_master_code = storyMasterCode,
                           .use_item = MakeShared<StoryKeyVO>(StoryKeyVO{itemMasterCode, quantity})};
  RequestJson("/api/stories/use_item", CreatePostRequest().SetPayload(body), std::move(callback));
}

void StoryProxy::SetStoryMaster(const Shared<tunora::StoryMasterDTO>& storyMaster, bool isNew) {
  m_storyMaster = storyMaster;
  m_isNew = isNew;
  if (storyMaster->ChapterMaster()) SelectStoryEditionCode = storyMaster->ChapterMaster()->StoryEditionMasterCode();
  ChangeStoryState(StoryMasterCode().empty() ? StoryStates::None : StoryStates::Befor);
}

void StoryProxy::SetStoryMasterCode(const std::string& storyMasterCode, bool isNew) {
  if (const auto story = MasterFinder().FindMaster<tunora::StoryMasterDTO>(storyMasterCode))
    SetStoryMaster(story, isNew);
}

void StoryProxy::Resume(const std::string& storyMasterCode) {
  if (storyMasterCode.empty()) return;
  SetStoryMasterCode(storyMasterCode, true);
  ChangeStoryState(StoryStates::Musical);
}

void StoryProxy::ChangeStoryState(StoryStates state) {
  if (state == StoryStates::None || state == StoryStates::End) m_scenarioCode.clear();
  if (state == StoryStates::Befor) m_scenarioCode = m_storyMaster->StartScriptName();
  if (state == StoryStates::After && m_storyMaster) m_scenarioCode = m_storyMaster->EndScriptName();
  m_storyState = state;
}

void StoryProxy::Clear() {
  m_storyMaster = nullptr;
  m_isNew = false;
  ChangeStoryState(StoryStates::None);
}

StoryMasterDTO::StoryTypes StoryProxy::StoryType() const {
  return m_storyMaster ? m_storyMaster->StoryType() : tunora::StoryMasterDTO::StoryTypes::Main;
}

std::vector<Shared<CharacterMasterDTO>> StoryProxy::GetStoryCharacters(const std::string& storyMasterCode) const {
  std::vector<Shared<CharacterMasterDTO>> characters;
  const auto story = MasterFinder().FindMaster<tunora::StoryMasterDTO>(storyMasterCode);
  for (const auto& row : story->AdventStoryCharacterMasters()) characters.push_back(row->CharacterMaster());
  return characters;
}

}  // namespace tunora
