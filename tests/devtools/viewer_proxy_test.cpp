/*
 * Exercises the proxy that fetches the viewer's master tables from a test server, keeps them in
 * memory and can save them as JSON files. Requests with a flag go to the server and are awaited;
 * true also saves the answer. The calls without an argument read the saved file directly, so a
 * save has to come first. The files belong to the device in use, and the Get methods return the
 * list kept last.
 */
#include <gmock/gmock.h>

#include "devtools/viewer/viewer_proxy.h"
#include "foundation/files/file_utils.h"
#include "records/home/appeal_animation_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

class ViewerProxyTest : public ProxyTest {
 protected:
  ViewerProxy& Viewer() { return Proxy<ViewerProxy>(); }
  // The folder is asked for anew at each call, because it changes with the device in use.
  static bool IsWritten(const std::string& file) {
    return std::filesystem::exists(FileUtils::CombinePath(ViewerProxy::OutputJsonPath(), file));
  }
};

// Calls one getter on each row and keeps the order of the list, so that a whole column can be
// compared at once.
template <class DTO, class Field>
std::vector<std::string> Column(const ViewerList<DTO>& list, Field field) {
  std::vector<std::string> values;
  for (const auto& row : *list) values.push_back(((*row).*field)());
  return values;
}

TEST_F(ViewerProxyTest, GroupsSavedToTheirFileAnswerNothingAndReadBackAsTheServerSentThem) {
  const auto groups = *Await(Viewer().RequestViewerGroups(false));
  EXPECT_THAT(Column(groups, &ViewerGroupDTO::name), ElementsAre("Sunfield", "Redcliff"));
  EXPECT_FALSE(IsWritten("viewer_group_masters.json"));

  // The outer star unwraps a call that succeeded; it is the list inside that is none, since groups
  // saved to their file are not handed back.
  EXPECT_FALSE(*Await(Viewer().RequestViewerGroups(true)));
  EXPECT_TRUE(IsWritten("viewer_group_masters.json"));
  EXPECT_EQ(Viewer().GetViewerGroupDTOs(), groups) << "a saved answer leaves the kept list alone";

  // Reading the file needs no await, and the list it yields replaces the kept one, as the last
  // line checks.
  const auto read = Viewer().RequestViewerGroups();
  EXPECT_THAT(Column(read, &ViewerGroupDTO::code), ElementsAre("viewer_group_1", "viewer_group_2"));
  EXPECT_THAT(Column(read, &ViewerGroupDTO::name), ElementsAre("Sunfield", "Redcliff"));
  EXPECT_EQ(Viewer().GetViewerGroupDTOs(), read);
}

TEST_F(ViewerProxyTest, TheFilesAreThoseOfTheDeviceInUse) {
  EXPECT_FALSE(*Await(Viewer().RequestViewerGroups(true)));
  EXPECT_TRUE(IsWritten("viewer_group_masters.json"));
  // After the switch the same file name leads to another folder, where nothing has been saved.
  UseDevice("another");
  EXPECT_THAT(ViewerProxy::OutputJsonPath(), testing::StartsWith(FileUtils::TemporaryCachePath()));
  EXPECT_FALSE(IsWritten("viewer_group_masters.json")) << "another device keeps files of its own";
}

// Unlike groups, members, action details and actions are handed back even when they are saved.
TEST_F(ViewerProxyTest, SavedMembersAndActionsAreAnsweredTooAndReadBackUnchanged) {
  const auto members = *Await(Viewer().RequestViewerMembers(true));
  ASSERT_TRUE(members);
  ASSERT_EQ(members->size(), 6);
  EXPECT_EQ(members->front()->chibiCharaMasterCode(), 101);
  EXPECT_EQ(members->back()->viewerGroupMasterCode(), "viewer_group_2");
  const auto readMembers = Viewer().RequestViewerMembers();
  ASSERT_EQ(readMembers->size(), members->size());
  // The rows read back are objects of their own, so they are compared by their JSON text.
  for (size_t i = 0; i < members->size(); ++i)
    EXPECT_EQ(ToJsonText((*readMembers)[i]->Row()), ToJsonText((*members)[i]->Row()));

  const auto details = *Await(Viewer().RequestViewerActionDetails(true));
  ASSERT_TRUE(details);
  EXPECT_EQ(ToJsonText(Viewer().RequestViewerActionDetails()->front()->Row()), ToJsonText(details->front()->Row()));
  EXPECT_EQ(details->front()->AssetParent1(), "hand_r");
  EXPECT_EQ(details->front()->FaceType(), 2);

  const auto actions = *Await(Viewer().RequestViewerActions(true));
  EXPECT_THAT(Column(Viewer().RequestViewerActions(), &ViewerActionDTO::action_name), ElementsAre("Wave", "Bow"));
  EXPECT_EQ(actions->front()->loop_end_sec(), 3);
}

// A missing list and an empty one are different answers. Without the key the result is none, no
// file is written and the two kept actions survive; with an empty array the result is a list of no
// rows, which is saved and kept.
TEST_F(ViewerProxyTest, AnActionAnswerWithoutItsListIsNoneAndAnEmptyListReplacesTheKeptOne) {
  // Fills the kept list first, so that the failed answer has something it could wrongly overwrite.
  Await(Viewer().RequestViewerActions(false));
  Server().Serve("/api/viewer/viewer_action_masters", R"({"other": 1})");
  EXPECT_FALSE(*Await(Viewer().RequestViewerActions(true)));
  EXPECT_FALSE(IsWritten("viewer_action_masters.json"));
  EXPECT_EQ(Viewer().GetViewerActionDTOs()->size(), 2);

  Server().Serve("/api/viewer/viewer_action_masters", R"({"viewer_action_masters": []})");
  const auto empty = *Await(Viewer().RequestViewerActions(true));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(Viewer().GetViewerActionDTOs(), empty);
  EXPECT_TRUE(IsWritten("viewer_action_masters.json"));
}

TEST_F(ViewerProxyTest, TheOtherTablesAndTheMoviesComeFromTheServer) {
  EXPECT_THAT(Column(*Await(Viewer().RequestViewerMotions(false)), &ViewerMotionDTO::name),
              ElementsAre("M_H1012_00_00_L_loop", "M_H4001_00_00_L_LOOP"));
  EXPECT_EQ(Viewer().GetViewerMotionDTOs()->back()->attachObject1(), "viewer_attach_1");
  EXPECT_EQ((*Await(Viewer().RequestViewerMotionAttachs(false)))->front()->assetCode(), "racket_01");
  EXPECT_EQ((*Await(Viewer().RequestViewerMotionObject(false)))->size(), 1);
  // Motion objects behave like groups: a saved answer is none and must be read from the file.
  EXPECT_FALSE(*Await(Viewer().RequestViewerMotionObject(true)));
  EXPECT_EQ(Viewer().RequestViewerMotionObject()->front()->Code(), "viewer_action_object_1");

  const auto movies = *Await(Viewer().RequestAppealAnimation());
  ASSERT_GE(movies->size(), 2);
  // A movie without a song is a normal case, so callers have to test for none before using it.
  EXPECT_FALSE((*movies)[0]->MusicProfileMaster());
  ASSERT_TRUE((*movies)[1]->MusicProfileMaster()) << "a movie finds the song that it promotes";
  EXPECT_EQ((*movies)[1]->MusicProfileMaster()->Code(), "music_profile_30_6001_0001");
}

TEST_F(ViewerProxyTest, FaultsReachTheCaller) {
  // Reading without a saved file throws instead of giving an empty list.
  EXPECT_ANY_THROW(Viewer().RequestViewerGroups()) << "nothing has been written yet";
  // Written by hand to get a code that is not a number. The server's first member yields 101 from
  // the same getter, while "chibi_0101" cannot be converted and ends in std::invalid_argument.
  FileUtils::WriteText(FileUtils::CombinePath(ViewerProxy::OutputJsonPath(), "viewer_member_masters.json"),
                       R"({"viewer_member_masters": [{"code": "m", "chibi_chara_master_code": "chibi_0101"}]})");
  EXPECT_THROW(Viewer().RequestViewerMembers()->front()->chibiCharaMasterCode(), std::invalid_argument);
}

TEST_F(ViewerProxyTest, APlayersServerRefusesTheViewerAsAnUnknownCall) {
  Server().SetCondition(&local::Conditions::isDeveloperServer, false);
  // The pending request is held in a variable, so that the failure can be awaited first and the
  // request itself afterwards. It then ends without a value, in contrast to the calls above that
  // succeed with a list of none.
  const auto groups = Viewer().RequestViewerGroups(false);
  EXPECT_EQ(AwaitFailure().code, 404);
  EXPECT_FALSE(Await(groups));
  const auto movies = Viewer().RequestAppealAnimation();
  EXPECT_EQ(AwaitFailure().code, 404);
  EXPECT_FALSE(Await(movies));
  // The refused call leaves the kept list as it began, unset.
  EXPECT_EQ(Viewer().GetViewerGroupDTOs(), nullptr);
}

}  // namespace
}  // namespace tunora
