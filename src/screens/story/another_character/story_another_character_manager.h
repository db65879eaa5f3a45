/*
 * Shows another character's stories as rows in four lists. `SetData` brings in the stories, and
 * perhaps the story just left. The button handlers reach a list through `OpenListByButton`, the
 * `Set...Story` methods through `OpenList` with a return code. The values of `List` tie these
 * entries to the row methods and to what `ListIndexOf` answers, so they have to agree everywhere.
 * Rows, chapters by type and key counts are the page's own state and last between calls.
 */
#pragma once

#include <array>
#include <map>

#include "engine/text/text.h"
#include "records/story/story_master_dto.h"
#include "scenes/paging/slide.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/story/scene/story_unlock.h"

namespace tunora {

// Names are enough for these, since the header holds them only through `Ref` and `Shared`; code
// that uses their members needs the full headers. `StoryMasterDTO` is included instead, because
// its nested `StoryTypes` can't be reached through a forward declaration.
class CharacterDTO;
class CharacterStoriesDTO;
class EventSpecialStoryUnlockPopUp;
class ScrollSetPostion;
class StoryChapterDTO;
class StoryCharacterPopUp;
class StoryDTO;
class StoryUnLockPopUp;

/// One story in a list of the other-character stories.
class StoryAnotherCharacterChapterListIcon : public UIBasePage {
  COMPONENT(StoryAnotherCharacterChapterListIcon, UIBasePage);

 public:
  /// `now` in server seconds.
  void SetData(const Shared<StoryDTO>& story, int64_t now);
  // Gives a reference to the row's own field, so a later change of the field shows through it.
  // Take a copy to keep the story for longer than the row.
  const Shared<StoryDTO>& Story() const { return m_Story; }
  void onClick();
  void onCharacterClick();

 private:
  std::string m_ExtraDescriptionFormat;
  Ref<Text> m_Title;
  Ref<Text> m_Description;
  Ref<GameObject> m_NewObj;
  Ref<GameObject> m_LockObj;
  Ref<GameObject> m_CoverObj;
  Ref<GameObject> m_GameDisp;
  Ref<Text> m_Text;
  Ref<GameObject> m_FullVoice;
  Shared<StoryDTO> m_Story;
};

/// The page of the other-character stories: a title menu of four buttons, and the four lists behind them.
class StoryAnotherCharacterManager : public UIBasePage {
  COMPONENT(StoryAnotherCharacterManager, UIBasePage);

 public:
  using StoryTypes = StoryMasterDTO::StoryTypes;
  /// Raised when the page is back on its title menu.
  static constexpr ViewEvent<> EventReturnMenu{"returnMenu"};

  /// Fills the title menu; after a story, opens that story's list.
  void SetData(const Shared<CharacterStoriesDTO>& dto, const Shared<StoryMasterDTO>& returnStory);
  /// After a story: scrolls its list to it.
  void ReturnSetStory(const Shared<StoryMasterDTO>& story);
  /// Slides out; the callback runs when the header has gone.
  void ReturnPage(Action<> callback);
  void Clear();

  /// The list that shows a type of story: character 0, card 1, main 2, event 3; none for others.
  static std::optional<int> ListIndexOf(StoryTypes type);

 private:
  // The order is a contract: `ListIndexOf` gives these numbers, and `m_EmptyLabels` is filled in
  // the same order. A `List` turns into an int by itself, but an int needs a cast to become a
  // `List`. CHARACTER is 0, so test whether the optional has a value, not whether the number is
  // nonzero.
  enum List { CHARACTER, CARD, MAIN, EVENT };

  void OnEnable() override;
  // Each of the four handlers only fixes the list. A step that all buttons share belongs in
  // `OpenListByButton`.
  void OnMainStory() { OpenListByButton(MAIN); }
  void OnEventStory() { OpenListByButton(EVENT); }
  void OnCardStory() { OpenListByButton(CARD); }
  void OnCharacterStory() { OpenListByButton(CHARACTER); }
  void OpenListByButton(List list);
  void OpenList(List list, const std::string& returnCode);
  // These four go straight to `OpenList` and hand on the return code, so a step put into
  // `OpenListByButton` doesn't run for them.
  void SetMainStory(const std::string& returnCode) { OpenList(MAIN, returnCode); }
  void SetEventStory(const std::string& returnCode) { OpenList(EVENT, returnCode); }
  void SetCardStory(const std::string& returnCode) { OpenList(CARD, returnCode); }
  void SetCharacterStory(const std::string& returnCode) { OpenList(CHARACTER, returnCode); }
  void BuildMainRows(bool keepRows);
  void BuildEventRows(bool keepRows);
  // Several types can share one list. An initializer_list doesn't own its elements: those written
  // in braces at the call are gone once the call's full expression ends, so copy them if anything
  // has to outlast it.
  void BuildOwnFirstRows(List list, std::initializer_list<StoryTypes> types, bool keepRows);
  void AddRow(List list, const Shared<StoryDTO>& story, bool keepRow);
  void AddHeading(List list, const std::string& text, bool isBirthday);
  void ShowTitleMenu();
  void SetListHeader();
  void onBack();
  void SetPostionScroll(const std::string& returnCode, int index);
  void ShowUnlockPopup(const Shared<StoryDTO>& story);
  // Takes the story by value, unlike `ShowUnlockPopup`. A coroutine keeps its own copy of a value
  // parameter, whereas a reference could dangle once the task has been suspended and the caller
  // has returned.
  Task ShowUnlockPopupTask(Shared<StoryDTO> story);
  void ShowReleaseStoryPopup(const Shared<StoryDTO>& story, int keys);
  void UpdateStoryKeys(const std::string& itemCode, int count);
  void UpdateEventStories(const Shared<StoryDTO>& story);
  void MoveCharacterFrame(const Ref<GameObject>& slot);
  // Being const, it can't use `operator[]` on `m_Chapters`, which would add an empty entry for a
  // type that has none.
  Shared<StoryChapterDTO> Chapter(StoryTypes type) const;
  std::vector<Ref<StoryAnotherCharacterChapterListIcon>> RowsOf(List list) const;
  static const char* NameKey(List list);

  std::string m_MainStoryIndexFormat;
  Ref<Slide> m_Slide;
  Ref<GameObject> m_CharacterFrame;
  Ref<GameObject> m_Icon;
  Ref<Text> m_CharacterName;
  Ref<GameObject> m_TitleFrame;
  Ref<GameObject> m_TitleFrameIcon;
  Ref<GameObject> m_TitleMainNew;
  Ref<GameObject> m_TitleEventNew;
  Ref<GameObject> m_TitleCharacterNew;
  Ref<GameObject> m_TitleCardNew;
  Ref<GameObject> m_CharacterStoryFrame;
  Ref<GameObject> m_CharacterStoryFrameIcon;
  Ref<GameObject> m_CharacterStoryContent;
  Ref<StoryAnotherCharacterChapterListIcon> m_CharacterStoryIcon;
  Ref<GameObject> m_CardStoryFrame;
  Ref<GameObject> m_CardStoryFrameIcon;
  Ref<GameObject> m_CardStoryContent;
  Ref<StoryAnotherCharacterChapterListIcon> m_CardStoryIcon;
  Ref<GameObject> m_MainStoryFrame;
  Ref<GameObject> m_MainStoryFrameIcon;
  Ref<GameObject> m_MainStoryContent;
  Ref<GameObject> m_MainStoryChapterIcon;
  Ref<Text> m_MainStoryChapterIconText;
  Ref<StoryAnotherCharacterChapterListIcon> m_MainStoryIcon;
  Ref<GameObject> m_EventStoryFrame;
  Ref<GameObject> m_EventStoryFrameIcon;
  Ref<GameObject> m_EventStoryContent;
  Ref<GameObject> m_EventStoryChapterIcon;
  Ref<Text> m_EventStoryChapterIconText;
  Ref<StoryAnotherCharacterChapterListIcon> m_EventStoryIcon;
  Ref<GameObject> m_BirthdayObj;
  Ref<StoryCharacterPopUp> m_StoryCharacterPopUp;
  Ref<StoryUnLockPopUp> m_StoryUnLockPopUp;
  Ref<EventSpecialStoryUnlockPopUp> m_SpecialStoryUnLockPopUp;
  std::vector<Ref<ScrollSetPostion>> m_SetPostionChapterList;
  /// Shown over a list that has no stories, in the order of the lists.
  std::vector<Ref<GameObject>> m_EmptyLabels;

  Shared<CharacterDTO> m_CharacterDTO;
  // Holds at most one chapter per type, and is walked in the order of the enum's values, not in
  // the order of insertion.
  std::map<StoryTypes, Shared<StoryChapterDTO>> m_Chapters;
  std::vector<Ref<StoryAnotherCharacterChapterListIcon>> m_StoryList;
  bool m_ReturnVazararovFilag = false;
  Shared<CharacterStoriesDTO> m_CharacterStories;
  StoryKeyPacks m_ReleaseItemAssets;
  // Reading with `operator[]` adds a count of 0 for an unknown code; use `find` where a missing
  // entry and a zero must stay apart.
  std::map<std::string, int> m_HaveStoryKeys;
};

}  // namespace tunora
