/*
 * Shows a character's stories as a title menu and four lists, and handles the unlocking of stories
 * from them. SetData stores the answer and, on return from a story, opens that story's list at
 * once; otherwise the lists open from the menu's buttons. OpenList builds the rows of a list while
 * its content is empty, so later openings reuse them. Rows send view events when tapped, and the
 * manager answers with popups or passes the story on to the scene. After an unlock, callbacks
 * update the held keys and the event rows in place, without a new request.
 */
#include "screens/story/another_character/story_another_character_manager.h"

#include <algorithm>
#include <stdexcept>
#include "scenes/view/story_events.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/character/character_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/character_stories_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/story/menu/scroll_set_postion.h"
#include "screens/story/menu/story_character_popup.h"
#include "screens/story/scene/event_special_story_unlock_popup.h"
#include "screens/story/scene/story_unlock.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using StoryTypes = StoryMasterDTO::StoryTypes;

// Episode 0 is the prologue and 999 the epilogue of a chapter. SetData titles them by name, and
// UpdateEventStories uses the pair to tie an unlocked prologue to its epilogue.
bool IsPrologue(const StoryMasterDTO& story) { return story.Episode() == 0; }
bool IsEpilogue(const StoryMasterDTO& story) { return story.Episode() == 999; }

std::string EpisodeText(const StoryMasterDTO& story) { return GetText("common/episode", story.Episode()); }

std::string ChapterCodeOf(const StoryDTO& story) {
  const auto& chapter = story.StoryMaster()->ChapterMaster();
  return chapter ? chapter->Code() : "";
}

}  // namespace

DESCRIBE(StoryAnotherCharacterChapterListIcon) {
  REQUIRED_FIELDS(m_ExtraDescriptionFormat, m_Title, m_Description, m_NewObj, m_LockObj, m_CoverObj, m_GameDisp);
  // These two may be missing from a prefab, so each use of them is guarded; the required ones are
  // used without a check.
  FIELDS(m_Text, m_FullVoice);
  ACTIONS(onClick, onCharacterClick);
}

// Runs for new rows and again for rows already on show, when UpdateEventStories replaces their
// story. Everything that depends on the story must therefore be set or cleared here.
void StoryAnotherCharacterChapterListIcon::SetData(const Shared<StoryDTO>& story, int64_t /*now*/) {
  const StoryMasterDTO& master = *story->StoryMaster();
  if (m_Text) m_Text->SetText("");
  // Cleared first because event, birthday and login bonus stories set no description and would
  // keep the earlier one.
  m_Description->SetText("");
  switch (master.StoryType()) {
    case StoryTypes::Main:
    case StoryTypes::Extra:
      m_Title->SetText(EpisodeText(master));
      m_Description->SetText("「" + master.Description() + "」");
      break;
    case StoryTypes::Character:
      m_Title->SetText(master.CharacterMaster() ? master.CharacterMaster()->Name() : "");
      m_Description->SetText(master.Description());
      break;
    // With a character, a special event story gets a plain episode title. Without one it falls
    // through to the event titles, so episode 0 reads as prologue, 999 as epilogue and 3 as
    // episode 3.
    case StoryTypes::Special_Event:
      if (master.CharacterMaster()) {
        m_Title->SetText(EpisodeText(master));
        break;
      }
      [[fallthrough]];
    case StoryTypes::Event:
      m_Title->SetText(IsPrologue(master)   ? GetText("common/prologue")
                       : IsEpilogue(master) ? GetText("common/epilogue")
                                            : EpisodeText(master));
      break;
    case StoryTypes::Card_FirstPart:
    case StoryTypes::Card_LatterPart:
      m_Title->SetText(master.Title());
      m_Description->SetText(master.Description());
      break;
    case StoryTypes::Birthday: m_Title->SetText(EpisodeText(master)); break;
    case StoryTypes::Login_Bonus: m_Title->SetText(master.Title()); break;
    // Other types leave the title as it was, since unlike the description it is not cleared above.
    default: break;
  }

  m_NewObj->SetActive(story->IsNew());
  // A reserved story is covered like a locked one, but the lock mark below follows IsLock alone,
  // so it can be covered without a lock.
  m_CoverObj->SetActive(story->IsLock() || story->IsReserve());
  // Extra stories never show the lock mark; the optional text gives their start date instead. For
  // other types that text is hidden.
  if (master.StoryType() == StoryTypes::Extra) {
    m_LockObj->SetActive(false);
    if (m_Text) {
      m_Text->SetActive(true);
      m_Text->SetText(Format(m_ExtraDescriptionFormat, master.StartAt().ToString("yyyy/MM/dd")));
    }
  } else {
    m_LockObj->SetActive(story->IsLock());
    if (m_Text) m_Text->SetActive(false);
  }
  m_GameDisp->SetActive(static_cast<bool>(master.MusicMaster()));
  if (m_FullVoice) m_FullVoice->SetActive(master.IsFullVoice());
  m_Story = story;
}

void StoryAnotherCharacterChapterListIcon::onClick() {
  PlaySe(SE::COM_OK);
  // Covered rows do not start a story: the same two conditions that show the cover in SetData lead
  // to the unlock popup here.
  if (!m_Story->IsLock() && !m_Story->IsReserve()) return DispatchViewEvent(StoryListEvent::GoToVazararov, m_Story);
  const StoryMasterDTO& master = *m_Story->StoryMaster();
  // The same split as for the title: a special event story without a character is treated as a
  // plain event story.
  const bool isSpecial = master.StoryType() == StoryTypes::Special_Event && master.CharacterMaster();
  DispatchViewEvent(isSpecial ? StoryListEvent::SpecialUnlockPopupOpen : StoryListEvent::UnlockPopupOpen, m_Story);
}

void StoryAnotherCharacterChapterListIcon::onCharacterClick() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(StoryListEvent::CharacterPopup, m_Story);
}

DESCRIBE(StoryAnotherCharacterManager) {
  REQUIRED_FIELDS(
      m_MainStoryIndexFormat, m_Slide, m_CharacterFrame, m_Icon, m_CharacterName, m_TitleFrame, m_TitleFrameIcon,
      m_TitleMainNew, m_TitleEventNew, m_TitleCharacterNew, m_TitleCardNew, m_CharacterStoryFrame,
      m_CharacterStoryFrameIcon, m_CharacterStoryContent, m_CharacterStoryIcon, m_CardStoryFrame, m_CardStoryFrameIcon,
      m_CardStoryContent, m_CardStoryIcon, m_MainStoryFrame, m_MainStoryFrameIcon, m_MainStoryContent,
      m_MainStoryChapterIcon, m_MainStoryChapterIconText, m_MainStoryIcon, m_EventStoryFrame, m_EventStoryFrameIcon,
      m_EventStoryContent, m_EventStoryChapterIcon, m_EventStoryChapterIconText, m_EventStoryIcon, m_BirthdayObj,
      m_StoryCharacterPopUp, m_StoryUnLockPopUp, m_SpecialStoryUnLockPopUp, m_SetPostionChapterList, m_EmptyLabels);
  ACTIONS(OnMainStory, OnEventStory, OnCardStory, OnCharacterStory, onBack);
}

// Gives the list that holds a story type; several types share one. An empty result means that no
// list is opened and nothing is scrolled for that type.
std::optional<int> StoryAnotherCharacterManager::ListIndexOf(StoryTypes type) {
  switch (type) {
    case StoryTypes::Main:
    case StoryTypes::Extra: return MAIN;
    case StoryTypes::Character: return CHARACTER;
    case StoryTypes::Event:
    case StoryTypes::Birthday:
    case StoryTypes::Special_Event:
    case StoryTypes::Login_Bonus: return EVENT;
    case StoryTypes::Card_FirstPart:
    case StoryTypes::Card_LatterPart: return CARD;
    default: return std::nullopt;
  }
}

void StoryAnotherCharacterManager::OnEnable() { m_Slide->onRightIn(); }

void StoryAnotherCharacterManager::SetData(const Shared<CharacterStoriesDTO>& dto,
                                           const Shared<StoryMasterDTO>& returnStory) {
  m_TitleFrame->SetActive(true);
  m_CharacterStories = dto;
  m_HaveStoryKeys = dto->StoryKeys();
  m_CharacterDTO = GetProxy<CharacterProxy>().SelectCharacter();
  // Walks the types by their number, so a type outside the span from Main to Extra gets no entry,
  // and Chapter answers null for it.
  for (int type = static_cast<int>(StoryTypes::Main); type <= static_cast<int>(StoryTypes::Extra); ++type)
    m_Chapters[static_cast<StoryTypes>(type)] = dto->GetChapter(static_cast<StoryTypes>(type));

  m_TitleMainNew->SetActive(dto->ExistsNewMainStory());
  m_TitleEventNew->SetActive(dto->ExistsNewEventStory());
  m_TitleCharacterNew->SetActive(dto->ExistsNewCharacterStory());
  m_TitleCardNew->SetActive(dto->ExistsNewCardStory());

  const Shared<CharacterMasterDTO>& character = m_CharacterDTO->CharacterMaster();
  // The old icon is removed first, so a second call would not stack two icons in the same place.
  m_Icon->DestroyChildren();
  IconBuilder()->CreateCharacter3(m_Icon, AssetsBinder(), character);
  m_CharacterName->SetText(GetText("story_another_character_manager/story", character->Name()));
  MoveCharacterFrame(m_TitleFrameIcon);

  AddViewEventHandler(StoryListEvent::CharacterPopup,
                      [this](const Shared<StoryDTO>& story) { m_StoryCharacterPopUp->SetData(story); });
  // Both unlock events end in ShowUnlockPopup, which chooses the popup from the story's type and
  // not from the event that came.
  AddViewEventHandler(StoryListEvent::UnlockPopupOpen,
                      [this](const Shared<StoryDTO>& story) { ShowUnlockPopup(story); });
  AddViewEventHandler(StoryListEvent::SpecialUnlockPopupOpen,
                      [this](const Shared<StoryDTO>& story) { ShowUnlockPopup(story); });
  AddViewEventHandler(StoryListEvent::ReleaseStoryPopup, &StoryAnotherCharacterManager::ShowReleaseStoryPopup);

  m_ReturnVazararovFilag = false;
  if (!returnStory) return;
  // The story's code makes OpenList keep the rows it builds, which SetPostionScroll searches
  // later. The scroll itself waits for ReturnSetStory, as the new rows are not laid out yet.
  if (const auto list = ListIndexOf(returnStory->StoryType())) OpenList(static_cast<List>(*list), returnStory->Code());
  m_ReturnVazararovFilag = true;
}

// Scrolls once for each return: the flag set by SetData is cleared here, even when the story is
// null or its type has no list.
void StoryAnotherCharacterManager::ReturnSetStory(const Shared<StoryMasterDTO>& story) {
  if (!m_ReturnVazararovFilag) return;
  if (story) {
    if (const auto list = ListIndexOf(story->StoryType())) SetPostionScroll(story->Code(), *list);
  }
  m_ReturnVazararovFilag = false;
}

void StoryAnotherCharacterManager::SetPostionScroll(const std::string& returnCode, int index) {
  const Ref<ScrollSetPostion>& positioner = m_SetPostionChapterList.at(index);
  if (returnCode.empty()) return positioner->SetPos(nullptr);
  // Searches the rows kept by the last build. If the story is no longer among them, the list stays
  // where it is.
  const auto row = std::ranges::find_if(
      m_StoryList, [&](const auto& entry) { return entry->Story()->StoryMaster()->Code() == returnCode; });
  if (row != m_StoryList.end()) positioner->SetPos(&(*row)->Owner().GetTransform());
}

// The callback belongs to the header's animation, not to the slide; both are started together.
void StoryAnotherCharacterManager::ReturnPage(Action<> callback) {
  Header()->OnOutAnimation(std::move(callback));
  m_Slide->onRightOut();
}

void StoryAnotherCharacterManager::OpenListByButton(List list) {
  PlaySe(SE::COM_OK);
  // The list is swapped while the page is out of view: the slide back in starts after OpenList has
  // shown the frame and built its rows.
  m_Slide->onRightOut(Bind(this, [this, list] {
    OpenList(list, "");
    m_Slide->onRightIn();
  }));
}

const char* StoryAnotherCharacterManager::NameKey(List list) {
  switch (list) {
    case CHARACTER: return "story_another_character_manager/chara_story";
    case CARD: return "story_another_character_manager/card_story";
    case MAIN: return "story_another_character_manager/main_story";
    case EVENT: return "story_another_character_manager/event_story";
  }
  // Reached just by a number cast to List that is none of its values, since each named value
  // returns above.
  throw std::out_of_range("no such list");
}

// Shows one list and hides the title menu and the other three. Needs SetData to have run, as the
// character and the stories come from there.
void StoryAnotherCharacterManager::OpenList(List list, const std::string& returnCode) {
  // These arrays are indexed by List, so their order of character, card, main and event must match
  // its values. The arrays in AddRow and RowsOf, the empty labels and the scroll positioners
  // follow the same index.
  const std::array frames{m_CharacterStoryFrame, m_CardStoryFrame, m_MainStoryFrame, m_EventStoryFrame};
  const std::array slots{m_CharacterStoryFrameIcon, m_CardStoryFrameIcon, m_MainStoryFrameIcon, m_EventStoryFrameIcon};
  const std::array contents{m_CharacterStoryContent, m_CardStoryContent, m_MainStoryContent, m_EventStoryContent};
  m_TitleFrame->SetActive(false);
  for (size_t i = 0; i < frames.size(); ++i) frames[i]->SetActive(static_cast<int>(i) == list);
  m_CharacterName->SetText(GetText(NameKey(list), m_CharacterDTO->CharacterMaster()->Name()));
  MoveCharacterFrame(slots.at(list));

  // Rows are kept in m_StoryList when there is a story to return to; a list opened by its button
  // has no need of them.
  const bool keepRows = !returnCode.empty();
  // Headings and rows stay in the content when a list is hidden, so a filled list is not built
  // twice. An empty one is tried again at each opening.
  if (contents.at(list)->ChildCount() == 0) {
    switch (list) {
      case MAIN: BuildMainRows(keepRows); break;
      case EVENT: BuildEventRows(keepRows); break;
      case CARD: BuildOwnFirstRows(CARD, {StoryTypes::Card_FirstPart, StoryTypes::Card_LatterPart}, keepRows); break;
      case CHARACTER: BuildOwnFirstRows(CHARACTER, {StoryTypes::Character}, keepRows); break;
    }
  }
  // Counted after the build, so the label shows exactly when no heading or row was made.
  m_EmptyLabels.at(list)->SetActive(contents.at(list)->ChildCount() == 0);
  SetListHeader();
}

void StoryAnotherCharacterManager::SetListHeader() {
  // Inside a list, back leads to the title menu through this class's onBack, not out of the scene.
  Header()->SetLayoutPatternA(GetText("common/another_character_story"), true,
                              Bind(this, &StoryAnotherCharacterManager::onBack));
  UpdateHeader();
}

void StoryAnotherCharacterManager::AddRow(List list, const Shared<StoryDTO>& story, bool keepRow) {
  const std::array templates{m_CharacterStoryIcon, m_CardStoryIcon, m_MainStoryIcon, m_EventStoryIcon};
  const std::array contents{m_CharacterStoryContent, m_CardStoryContent, m_MainStoryContent, m_EventStoryContent};
  const Ref<StoryAnotherCharacterChapterListIcon> row = Clone(templates.at(list), contents.at(list));
  // Activated and placed explicitly, so that the row does not depend on the state or position in
  // which its template was left.
  row->SetActive(true);
  row->Owner().GetTransform().SetLocalPosition(Vec3{});
  row->Owner().GetTransform().SetLocalScale(1);
  row->SetData(story, ServerTime());
  if (keepRow) m_StoryList.push_back(row);
}

void StoryAnotherCharacterManager::AddHeading(List list, const std::string& text, bool isBirthday) {
  const bool isMain = list == MAIN;
  // The mark and the text are written to the shared template before it is cloned, so the clone
  // takes them over. Both are set on every call, or a heading would inherit them from the one
  // before.
  m_BirthdayObj->SetActive(isBirthday);
  (isMain ? m_MainStoryChapterIconText : m_EventStoryChapterIconText)->SetText(text);
  const Ref<GameObject> heading = (isMain ? m_MainStoryChapterIcon : m_EventStoryChapterIcon)
                                      ->Clone(isMain ? m_MainStoryContent : m_EventStoryContent);
  heading->SetActive(true);
  heading->GetTransform().SetLocalPosition(Vec3{});
  heading->GetTransform().SetLocalScale(1);
}

// Goes through editions, their chapters and their stories in the given order, without sorting.
// Each story must have a chapter master, as its number is read without a check.
void StoryAnotherCharacterManager::BuildMainRows(bool keepRows) {
  m_StoryList.clear();
  for (const auto& edition : m_CharacterStories->StoryEditions()) {
    int lastHeading = 0;
    for (const auto& chapter : edition->GetChapters()) {
      for (const auto& story : chapter->StoryList()) {
        const int number = story->StoryMaster()->ChapterMaster()->Chapter();
        // A heading is made when the number rises above the last one in this edition. Chapters 1,
        // 1, 2 give headings before the first and the third story; a number of 0 gives none. The
        // next edition starts from 0 again.
        if (number > lastHeading) {
          AddHeading(MAIN, Format(m_MainStoryIndexFormat, edition->Master()->Title(), number), false);
          lastHeading = number;
        }
        AddRow(MAIN, story, keepRows);
      }
    }
  }
}

// Gathers the stories of four types into chapters of their own, so one chapter can mix types.
// Within a chapter they stay in the order of the types below, and then in the order of each list.
void StoryAnotherCharacterManager::BuildEventRows(bool keepRows) {
  StoryChapters chapters;
  for (const StoryTypes type :
       {StoryTypes::Event, StoryTypes::Special_Event, StoryTypes::Login_Bonus, StoryTypes::Birthday}) {
    if (const auto stories = Chapter(type)) {
      for (const auto& story : stories->StoryList()) {
        // A group without a chapter master is never matched, so it takes in no further stories and
        // keeps a heading of its own.
        const auto known = std::ranges::find_if(chapters, [&](const auto& chapter) {
          return chapter->StoryChapterMaster() && chapter->StoryChapterMaster()->Code() == ChapterCodeOf(*story);
        });
        (known != chapters.end() ? *known : chapters.emplace_back(MakeShared<StoryChapterDTO>()))->AddStory(story);
      }
    }
  }
  // Leaves before m_StoryList is cleared; the content stays empty, and OpenList shows the empty
  // label.
  if (chapters.empty()) return;
  m_StoryList.clear();
  // The highest chapter comes first: 1, 3, 2 becomes 3, 2, 1. Chapters with the same number keep
  // the order in which they were found.
  std::ranges::stable_sort(chapters, std::greater{}, [](const auto& chapter) { return chapter->Chapter(); });
  for (const auto& chapter : chapters) {
    const std::string title = chapter->StoryChapterMaster() ? chapter->StoryChapterMaster()->Title() : "";
    AddHeading(EVENT, title, chapter->StoryType() == StoryTypes::Birthday);
    for (const auto& story : chapter->StoryList()) AddRow(EVENT, story, keepRows);
  }
}

// Puts the selected character's stories before those of others in which the character appears,
// each group sorted by its order index. Own stories with 2 and 5 and others with 1 and 3 come out
// as 2, 5, 1, 3.
void StoryAnotherCharacterManager::BuildOwnFirstRows(List list, std::initializer_list<StoryTypes> types,
                                                     bool keepRows) {
  Stories own;
  Stories others;
  const std::string& selected = m_CharacterDTO->CharacterMaster()->Code();
  for (const StoryTypes type : types) {
    const auto chapter = Chapter(type);
    if (!chapter) continue;
    for (const auto& story : chapter->StoryList()) {
      const StoryMasterDTO& master = *story->StoryMaster();
      // A card story belongs to the character of its card, other stories to their own character.
      // If the card or the character is missing, the story counts as another's.
      const bool isOwn = list == CARD ? master.CardMaster() && master.CardMaster()->CharacterMaster() &&
                                            master.CardMaster()->CharacterMaster()->Code() == selected
                                      : master.CharacterMaster() && master.CharacterMaster()->Code() == selected;
      (isOwn ? own : others).push_back(story);
    }
  }
  if (own.empty() && others.empty()) return;
  m_StoryList.clear();
  const auto byOrder = [](const auto& story) { return story->StoryMaster()->OrderIndex(); };
  // The sort is stable, so of two card stories with the same index the first part stays before the
  // latter part, as the types were passed in that order.
  std::ranges::stable_sort(own, {}, byOrder);
  std::ranges::stable_sort(others, {}, byOrder);
  for (const auto& story : own) AddRow(list, story, keepRows);
  for (const auto& story : others) AddRow(list, story, keepRows);
}

// Hides the lists but leaves their rows in place for the next opening.
void StoryAnotherCharacterManager::ShowTitleMenu() {
  m_TitleFrame->SetActive(true);
  for (const auto& frame : {m_CharacterStoryFrame, m_CardStoryFrame, m_MainStoryFrame, m_EventStoryFrame})
    frame->SetActive(false);
  m_CharacterName->SetText(GetText("story_another_character_manager/story", m_CharacterDTO->CharacterMaster()->Name()));
  MoveCharacterFrame(m_TitleFrameIcon);
}

void StoryAnotherCharacterManager::onBack() {
  m_Slide->onRightOut(Bind(this, [this] {
    ShowTitleMenu();
    m_Slide->onRightIn();
    // Tells the scene to put its own header back, since the list's header would still lead to this
    // method.
    DispatchViewEvent(EventReturnMenu);
  }));
}

// One character frame serves the title menu and all four lists by moving between their slots.
// Position and scale are set after the new parent, so that they count from the new slot.
void StoryAnotherCharacterManager::MoveCharacterFrame(const Ref<GameObject>& slot) {
  m_CharacterFrame->SetParent(slot);
  m_CharacterFrame->GetTransform().SetLocalPosition(Vec3{});
  m_CharacterFrame->GetTransform().SetLocalScale(1);
}

// Wraps the task in a plain method, so that it can serve both as event handler and as the callback
// given to the release page.
void StoryAnotherCharacterManager::ShowUnlockPopup(const Shared<StoryDTO>& story) {
  StartTask(ShowUnlockPopupTask(story));
}

// The story is held by value, as it is needed after the wait for the release item's assets.
Task StoryAnotherCharacterManager::ShowUnlockPopupTask(Shared<StoryDTO> story) {
  co_await m_ReleaseItemAssets.Open(*this, story);
  // Counted after the wait, so a key count changed in the meantime by UpdateStoryKeys is taken
  // into account.
  const int keys = StoryKeyPacks::Held(m_HaveStoryKeys, *story);
  if (story->StoryMaster()->StoryType() == StoryTypes::Special_Event) {
    m_SpecialStoryUnLockPopUp->SetData(story, keys, ServerTime(), *IconBuilder());
  } else {
    m_StoryUnLockPopUp->SetData(story, keys);
  }
}

void StoryAnotherCharacterManager::ShowReleaseStoryPopup(const Shared<StoryDTO>& story, int keys) {
  // The page comes through a callback, so the story and the key count are captured by value. It
  // reports back through the callbacks set here, which change this page's rows and keys.
  ReleaseStoryManager::Create(AssetsBinder(), &Owner(), Bind(this, [this, story, keys](Ref<ReleaseStoryManager> page) {
                                page->Init(story, keys, true,
                                           Bind(this, &StoryAnotherCharacterManager::ShowUnlockPopup));
                                page->SetUpdateStoryList(Bind(this, &StoryAnotherCharacterManager::UpdateEventStories));
                                page->SetUpdateStoryKeys(Bind(this, &StoryAnotherCharacterManager::UpdateStoryKeys));
                                page->SetCheckNewStoryCharacter(Bind(this, [this](const std::vector<std::string>&) {
                                  GetProxy<StoryProxy>().AlreadyNewStoryCharacter = false;
                                }));
                              }));
}

void StoryAnotherCharacterManager::UpdateStoryKeys(const std::string& itemCode, int count) {
  // The count replaces the held one: with 3 held, a call with 1 leaves 1. Codes that are not yet
  // among the keys are ignored.
  if (m_HaveStoryKeys.contains(itemCode)) m_HaveStoryKeys[itemCode] = count;
}

void StoryAnotherCharacterManager::UpdateEventStories(const Shared<StoryDTO>& story) {
  const StoryMasterDTO& unlocked = *story->StoryMaster();
  const std::string chapterCode = ChapterCodeOf(*story);
  // The rows are read from the content, because m_StoryList is empty of them when the list was
  // opened by its button.
  const auto rows = RowsOf(EVENT);
  for (const auto& row : rows) {
    if (ChapterCodeOf(*row->Story()) != chapterCode) continue;
    if (row->Story()->StoryMaster()->Code() == unlocked.Code()) {
      row->SetData(story, ServerTime());
      // Remembers the chapter with the new story until the scene clears the code, as it does when
      // a story is started.
      GetProxy<StoryProxy>().UpdateEventChapterCode = chapterCode;
      m_TitleEventNew->SetActive(true);
    }
  }
  // Unlocking a prologue also renews the epilogue row of the same chapter: after episode 0, the
  // row with 999 gets a story made from its code and marked new. The loop stops at the first such
  // row.
  if (IsPrologue(unlocked)) {
    for (const auto& row : rows) {
      const auto& master = row->Story()->StoryMaster();
      if (ChapterCodeOf(*row->Story()) != chapterCode || !IsEpilogue(*master)) continue;
      const auto vo = MakeShared<StoryVO>(StoryVO{.code = master->Code(), .is_new = 1});
      row->SetData(MakeShared<StoryDTO>(vo, GetProxy<StoryProxy>().MasterFinder()), ServerTime());
      break;
    }
  }
  // The story that waits for this one stays shut to keys until this one has been read: a fresh list shows it then.
}

std::vector<Ref<StoryAnotherCharacterChapterListIcon>> StoryAnotherCharacterManager::RowsOf(List list) const {
  const std::array contents{m_CharacterStoryContent, m_CardStoryContent, m_MainStoryContent, m_EventStoryContent};
  std::vector<Ref<StoryAnotherCharacterChapterListIcon>> rows;
  // Inactive rows are included, since a hidden frame would otherwise make its rows drop out of the
  // search.
  for (const Ref<StoryAnotherCharacterChapterListIcon>& row :
       contents.at(list)->GetComponentsInChildren<StoryAnotherCharacterChapterListIcon>(
           engine::Search::IncludeInactive))
    rows.push_back(row);
  return rows;
}

// Answers null for a type without an entry, where at alone would throw; callers test for it.
Shared<StoryChapterDTO> StoryAnotherCharacterManager::Chapter(StoryTypes type) const {
  return m_Chapters.contains(type) ? m_Chapters.at(type) : nullptr;
}

// Rows and kept references go together, so that m_StoryList does not point at destroyed rows. The
// stored stories stay, and the next OpenList can build from them.
void StoryAnotherCharacterManager::Clear() {
  for (const auto& content : {m_CharacterStoryContent, m_CardStoryContent, m_MainStoryContent, m_EventStoryContent})
    content->DestroyChildren();
  m_StoryList.clear();
}

}  // namespace tunora
