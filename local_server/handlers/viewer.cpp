#include "local_server/core/routes.h"
#include "server/vo/music_vo.h"
#include "server/vo/viewer_master_vo.h"

// The tables of the developers' motion viewer, which only the server keeps. The answers are refused unless the server
// is a developer's (see Api).
namespace tunora::local {
namespace {

template <class Row>
Array<Shared<Row>> AllRows(const Call& call) {
  Array<Shared<Row>> rows = Array<Shared<Row>>::Empty();
  for (const Row& row : call.masters.All<Row>()) rows.push_back(MakeShared<Row>(row));
  return rows;
}

ViewerGroupMastersVO ListGroups(Call& call) { return {AllRows<ViewerGroupMasterVO>(call)}; }

/// The tables name a figure by its master code, "chibi_0101"; the viewer knows it by its number alone.
ViewerMemberMastersVO ListMembers(Call& call) {
  ViewerMemberMastersVO list{AllRows<ViewerMemberMasterVO>(call)};
  for (const auto& member : list.viewer_member_masters) {
    std::string& code = member->chibi_chara_master_code;
    code = code.substr(code.find_last_of('_') + 1);
  }
  return list;
}

ViewerActionMastersVO ListActions(Call& call) { return {AllRows<ViewerActionMasterVO>(call)}; }
ViewerActionCharacterMastersVO ListActionDetails(Call& call) { return {AllRows<ViewerActionCharacterMasterVO>(call)}; }
ViewerMotionMastersVO ListMotions(Call& call) { return {AllRows<ViewerMotionMasterVO>(call)}; }
ViewerMotionAttachMastersVO ListMotionAttachments(Call& call) { return {AllRows<ViewerMotionAttachMasterVO>(call)}; }
ViewerActionObjectMastersVO ListActionObjects(Call& call) { return {AllRows<ViewerActionObjectMasterVO>(call)}; }

const Routes ROUTES{
    Get("/api/viewer/viewer_group_masters", ListGroups),
    Get("/api/viewer/viewer_member_masters", ListMembers),
    Get("/api/viewer/viewer_action_masters", ListActions),
    Get("/api/viewer/viewer_action_character_masters", ListActionDetails),
    Get("/api/viewer/viewer_motion_masters", ListMotions),
    Get("/api/viewer/viewer_motion_attach_masters", ListMotionAttachments),
    Get("/api/viewer/viewer_action_object_masters", ListActionObjects),
};

}  // namespace
}  // namespace tunora::local
