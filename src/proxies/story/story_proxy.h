#pragma once

#include "foundation/async/answer.h"
#include "proxies/story/story_resources.h"
#include "records/story/story_lists.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class CharacterStoriesDTO;
class LoginBonusProxy;

/// Fetches the story lists, and holds the story that is being played with its place in script, song, script.
class StoryProxy : public MasterUsableProxy {
 public:
  enum class StoryStates { None, Befor, Musical, After, End, Tutorial };
  /// Where a birthday chapter's list was opened from, and so where going back leads.
  enum class BirthdayRoot { EVENT, BIRTHDAY, BANNER, SPECIAL };

  void OnExit() override { Clear(); }

  Answer<Shared<StoryTopDTO>> RequestStoryTop();
  /// Of the edition SelectStoryEditionCode.
  Answer<Shared<MainStoriesDTO>> RequestMainStories();
  Answer<Shared<EventChaptersDTO>> RequestEventChapters();
  Answer<Shared<EventStoriesDTO>> RequestEventStories(const std::string& chapterCode);
  /// The codes of the characters who have a new story.
  Answer<std::vector<std::string>> RequestNewStoryCharacter();
  /// The player's rank decides which editions are offered.
  Answer<Shared<CharacterStoriesDTO>> RequestCharacterStories(const std::string& characterMasterCode, int rank);
  /// After every reading to the end.
  Answer<Shared<StoryRewardsDTO>> RequestStoryReward(const std::string& storyMasterCode);
  Answer<> ReleaseStory(const std::string& storyMasterCode, const std::string& itemMasterCode, int quantity);

  /// Makes it the current story, at its first script, and selects its edition.
  void SetStoryMaster(const Shared<tunora::StoryMasterDTO>& storyMaster, bool isNew);
  /// An unknown code changes nothing.
  void SetStoryMasterCode(const std::string& storyMasterCode, bool isNew);
  void Resume(const std::string& storyMasterCode);
  void ChangeStoryState(StoryStates state);
  /// Forgets the current story; the menus' state stays.
  void Clear();

  const Shared<tunora::StoryMasterDTO>& StoryMasterDTO() const { return m_storyMaster; }
  std::string StoryMasterCode() const { return m_storyMaster ? m_storyMaster->Code() : ""; }
  StoryStates StoryState() const { return m_storyState; }
  bool IsPlayStory() const { return m_storyState != StoryStates::None; }
  bool IsNew() const { return m_isNew; }
  void SetIsNew(bool isNew) { m_isNew = isNew; }
  bool IsFullVoice() const { return m_storyMaster && m_storyMaster->IsFullVoice(); }
  std::string Title() const { return m_storyMaster ? m_storyMaster->RawDescription() : ""; }
  tunora::StoryMasterDTO::StoryTypes StoryType() const;
  std::string StoryMusicCode() const { return m_storyMaster ? m_storyMaster->MusicMasterCode() : ""; }
  bool ExistsStoryMusic() const { return !StoryMusicCode().empty(); }
  std::vector<Shared<CharacterMasterDTO>> GetStoryCharacters(const std::string& storyMasterCode) const;

  /// The script to load next; empty when there is nothing to play.
  const std::string& ScenarioCode() const { return m_scenarioCode; }
  void SetScenarioCode(std::string code) { m_scenarioCode = std::move(code); }
  std::string ScriptAssetBundleName() const { return fmt::format("in_game/story/story/{}.orvex3d", m_scenarioCode); }
  std::string ScriptName() const { return fmt::format("in_game/story/story/{0}/{0}", m_scenarioCode); }
  std::string ScriptFileName() const { return ScriptName() + ".txt"; }
  std::string ScriptTextFileName() const { return ScriptName() + "_text.csv"; }
  std::string ScriptResourceFileName() const { return ScriptName() + "_resources.txt"; }

  void CreateResourceNames(std::string_view resourceText, bool containsResidentAssets) {
    m_resources = StoryResources::Parse(resourceText, containsResidentAssets);
  }
  void ClearResourceNames() { m_resources = {}; }
  const std::vector<std::string>& PreloadNames() const { return m_resources.preloadNames; }
  const std::vector<std::string>& UnpackAssetNames() const { return m_resources.unpackAssetNames; }
  const std::vector<std::string>& UnpackAssetBundleNames() const { return m_resources.unpackAssetBundleNames; }

  // What the story menus keep between scenes.
  void RootReset() { BirthdayStoryRoot = BirthdayRoot::EVENT; }
  BirthdayRoot BirthdayStoryRoot = BirthdayRoot::EVENT;
  Shared<StoryTopDTO> StoryTop;
  bool AlreadyNewStoryCharacter = false;
  /// The event chapter whose list entry is out of date.
  std::string UpdateEventChapterCode;
  std::string SelectStoryEditionCode;
  /// Where a login-bonus story finds its bonus.
  Ref<tunora::LoginBonusProxy> LoginBonusProxy;

 private:
  template <class VO, class Build, class Result = std::invoke_result_t<Build, Shared<VO>>>
  Answer<Result> RequestAndBuildOnWorker(const std::string& url, const ApiRequest& request, Build build);

  Shared<tunora::StoryMasterDTO> m_storyMaster;
  StoryStates m_storyState = StoryStates::None;
  bool m_isNew = false;
  std::string m_scenarioCode;
  StoryResources m_resources;
};

}  // namespace tunora
