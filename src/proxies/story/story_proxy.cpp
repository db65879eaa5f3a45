/*
 * Asks the server for story lists, turns the raw answers into records with the help of the master
 * data, and keeps the state of the story being played. A request hands back its Answer at once and
 * a callback fills it later; three of them build their record through RequestAndBuildOnWorker.
 * Playback runs through SetStoryMaster and ChangeStoryState, which decide the script that
 * ScenarioCode gives. The current story has to be set before the state moves to Befor, since the
 * script name is read from it.
 */
#include "proxies/story/story_proxy.h"

#include "records/story/character_stories_dto.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/story_vo.h"

namespace tunora {

// Result is deduced from what build returns, so callers name only the VO. The builds passed in
// here hold this, so the proxy has to outlive the request.
template <class VO, class Build, class Result>
Answer<Result> StoryProxy::RequestAndBuildOnWorker(const std::string& url, const ApiRequest& request, Build build) {
  Answer<Result> answer;
  const auto result = std::make_shared<Result>();
  // The first callback fills the shared result and the second hands it to the answer. Both hold
  // the same pointer; a result captured by value would leave the second with its own empty copy.
  RequestJsonOnBgThread<VO>(
      url, request, [=](Shared<VO> vo) { *result = build(vo); }, [=, give = answer.Setter()] { give(*result); });
  return answer;
}

Answer<Shared<StoryTopDTO>> StoryProxy::RequestStoryTop() {
  Answer<Shared<StoryTopDTO>> answer;
  RequestJson<StoryTopVO>("/api/stories", [this, give = answer.Setter()](Shared<StoryTopVO> vo) {
    // Stored before it is given, so a receiver that reads StoryTop finds the new one. Both are the
    // same object.
    StoryTop = MakeShared<StoryTopDTO>(vo, MasterFinder());
    give(StoryTop);
  });
  return answer;
}

Answer<Shared<MainStoriesDTO>> StoryProxy::RequestMainStories() {
  const auto request = CreateGetRequest().AddPayload("story_edition_master_code", SelectStoryEditionCode);
  const auto build = [this](Shared<StoriesVO> vo) { return MakeShared<MainStoriesDTO>(vo, MasterFinder()); };
  return RequestAndBuildOnWorker<StoriesVO>("/api/stories/main", request, build);
}

Answer<Shared<EventChaptersDTO>> StoryProxy::RequestEventChapters() {
  const auto build = [this](Shared<EventStoriesVO> vo) { return MakeShared<EventChaptersDTO>(vo, MasterFinder()); };
  return RequestAndBuildOnWorker<EventStoriesVO>("/api/stories/event", CreateGetRequest(), build);
}

Answer<Shared<EventStoriesDTO>> StoryProxy::RequestEventStories(const std::string& chapterCode) {
  Answer<Shared<EventStoriesDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("chapter_master_code", chapterCode);
  // chapterCode is a reference, so it is captured by value to still exist when the answer comes.
  // The server time is read then too, not when the request is sent.
  RequestJson<StoriesVO>("/api/stories/event_detail", request, [=, this, give = answer.Setter()](Shared<StoriesVO> vo) {
    give(MakeShared<EventStoriesDTO>(vo, chapterCode, ServerTime(), MasterFinder()));
  });
  return answer;
}

Answer<std::vector<std::string>> StoryProxy::RequestNewStoryCharacter() {
  Answer<std::vector<std::string>> answer;
  RequestJson<NewStoryCharacterVO>("api/stories/character",
                                   [give = answer.Setter()](Shared<NewStoryCharacterVO> vo) { give(vo->characters); });
  return answer;
}

Answer<Shared<CharacterStoriesDTO>> StoryProxy::RequestCharacterStories(const std::string& characterMasterCode,
                                                                        int rank) {
  const auto request = CreateGetRequest().AddPayload("character_master_code", characterMasterCode);
  const auto build = [=, this](Shared<CharacterStoriesVO> vo) {
    const auto stories = MakeShared<CharacterStoriesDTO>(vo, characterMasterCode, rank, ServerTime());
    // Done inside build, so the caller never gets a record whose stories are not set yet.
    stories->SetCharacterStories(MasterFinder());
    return stories;
  };
  return RequestAndBuildOnWorker<CharacterStoriesVO>("api/stories/character_detail", request, build);
}

Answer<Shared<StoryRewardsDTO>> StoryProxy::RequestStoryReward(const std::string& storyMasterCode) {
  Answer<Shared<StoryRewardsDTO>> answer;
  const auto request = CreatePostRequest().AddPayload("story_master_code", storyMasterCode);
  RequestJson<StoryRewardsVO>("/api/collections/clear_story", request,
                              [this, give = answer.Setter()](Shared<StoryRewardsVO> vo) {
                                give(MakeShared<StoryRewardsDTO>(vo->rewards, MasterFinder()));
                              });
  return answer;
}

Answer<> StoryProxy::ReleaseStory(const std::string& storyMasterCode, const std::string& itemMasterCode, int quantity) {
  Answer<> answer;
  const UseStoryKeyVO body{.story_master_code = storyMasterCode,
                           .use_item = MakeShared<StoryKeyVO>(StoryKeyVO{itemMasterCode, quantity})};
  RequestJson("/api/stories/use_item", CreatePostRequest().SetPayload(body), answer.Setter());
  return answer;
}

// storyMaster must not be null. It is stored first because StoryMasterCode and ChangeStoryState
// read it below.
void StoryProxy::SetStoryMaster(const Shared<tunora::StoryMasterDTO>& storyMaster, bool isNew) {
  m_storyMaster = storyMaster;
  m_isNew = isNew;
  // A story without a chapter leaves the edition chosen before.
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
  // For a known code the line above has gone to Befor and chosen the start script; Musical keeps
  // that script.
  ChangeStoryState(StoryStates::Musical);
}

// A full run goes Befor with the start script, Musical with that same script, After with the end
// script and End with an empty one. Tutorial leaves the script alone as well. End still counts as
// playing for IsPlayStory; only None does not.
void StoryProxy::ChangeStoryState(StoryStates state) {
  if (state == StoryStates::None || state == StoryStates::End) m_scenarioCode.clear();
  if (state == StoryStates::Befor) m_scenarioCode = m_storyMaster->StartScriptName();
  if (state == StoryStates::After && m_storyMaster) m_scenarioCode = m_storyMaster->EndScriptName();
  m_storyState = state;
}

void StoryProxy::Clear() {
  // The parsed resource names stay; ClearResourceNames drops those.
  m_storyMaster = nullptr;
  m_isNew = false;
  ChangeStoryState(StoryStates::None);
}

StoryMasterDTO::StoryTypes StoryProxy::StoryType() const {
  // Main also stands for having no current story.
  return m_storyMaster ? m_storyMaster->StoryType() : tunora::StoryMasterDTO::StoryTypes::Main;
}

std::vector<Shared<CharacterMasterDTO>> StoryProxy::GetStoryCharacters(const std::string& storyMasterCode) const {
  std::vector<Shared<CharacterMasterDTO>> characters;
  const auto story = MasterFinder().FindMaster<tunora::StoryMasterDTO>(storyMasterCode);
  for (const auto& row : story->AdventStoryCharacterMasters()) characters.push_back(row->CharacterMaster());
  return characters;
}

}  // namespace tunora
