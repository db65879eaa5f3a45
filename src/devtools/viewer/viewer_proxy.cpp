/*
 * Loads the viewer's tables from the server or from JSON files saved earlier, and wraps the rows
 * in DTOs. Both routes share BuildList, which replaces the proxy's stored list and hands the same
 * list to the caller. The table's name ties the routes together, since it ends the request's path
 * and also names the file. A file has to have been written by a request with saveJson before its
 * reader can work. Appeal animations take a route of their own, because their DTOs need a master
 * finder and they are not saved.
 */
#include "devtools/viewer/viewer_proxy.h"

#include "foundation/files/file_utils.h"
#include "records/home/appeal_animation_dto.h"
#include "server/vo/music_vo.h"

namespace tunora {
namespace {

/// What becomes of a server answer when it is to be written to its file.
enum class Saving {
  /// Written instead of answered.
  Instead,
  /// Written and answered.
  Also,
  /// Written and answered, but an answer without its list is none.
  AlsoWhenPresent,
};

// Always makes a new list, so one that a caller got earlier is not changed by a later load. The
// stored list is set before the return, so by the time an answer is given the getters already show
// the new rows.
template <class DTO, class VO>
ViewerList<DTO> BuildList(const Array<Shared<VO>>& rows, ViewerList<DTO>& stored) {
  auto list = MakeShared<std::vector<Shared<DTO>>>();
  list->reserve(rows.size());
  for (const Shared<VO>& row : rows) list->push_back(MakeShared<DTO>(row));
  stored = list;
  return list;
}

std::string CacheFile(const std::string& name) { return FileUtils::CombinePath(ViewerProxy::OutputJsonPath(), name); }

// ListVO and VO are deduced from the member pointer and DTO from the stored list, so a caller
// picks the table by these two arguments and they have to match.
template <class ListVO, class DTO, class VO>
Answer<ViewerList<DTO>> RequestTable(BaseProxy& proxy, const std::string& table, Array<Shared<VO>> ListVO::* rows,
                                     Saving saving, bool saveJson, ViewerList<DTO>& stored) {
  Answer<ViewerList<DTO>> answer;
  // The settings are copied because the answer may come after this function has returned. The
  // stored list is a reference to the proxy's member, so the proxy has to live until then.
  proxy.RequestJson<ListVO>("/api/viewer/" + table, [=, &stored, give = answer.Setter()](Shared<ListVO> vo) {
    const bool isMissing = !((*vo).*rows).IsPresent();
    // Comes before the write, so an answer without its list leaves both the earlier file and the
    // stored list as they were.
    if (saving == Saving::AlsoWhenPresent && isMissing) return give(nullptr);
    // The whole answer is written, not just its rows, so ReadTable can parse the file as the same
    // ListVO.
    if (saveJson) FileUtils::WriteText(CacheFile(table + ".json"), ToJsonText(*vo));
    // Both conditions count: Instead without saveJson goes on to build the list, as does Also with
    // it.
    if (saveJson && saving == Saving::Instead) return give(nullptr);
    give(BuildList<DTO>((*vo).*rows, stored));
  });
  return answer;
}

// Works at once, without an Answer, and replaces the same stored list as the server's route does.
template <class ListVO, class DTO, class VO>
ViewerList<DTO> ReadTable(const std::string& table, Array<Shared<VO>> ListVO::* rows, ViewerList<DTO>& stored) {
  const auto vo = FromJsonText<ListVO>(FileUtils::ReadText(CacheFile(table + ".json")));
  return BuildList<DTO>(vo.*rows, stored);
}

}  // namespace

// CacheFile builds on this for writing and for reading alike, so a change here moves both and
// leaves earlier files behind.
std::string ViewerProxy::OutputJsonPath() { return FileUtils::TemporaryCachePath() + "/Debug/Viewer/"; }

Answer<ViewerList<ViewerGroupDTO>> ViewerProxy::RequestViewerGroups(bool saveJson) {
  return RequestTable(*this, "viewer_group_masters", &ViewerGroupMastersVO::viewer_group_masters, Saving::Instead,
                      saveJson, m_ViewerGroupDTOs);
}

// Answers with the list even when saving, unlike the groups, so one call can refresh the file and
// the stored members.
Answer<ViewerList<ViewerMemberDTO>> ViewerProxy::RequestViewerMembers(bool saveJson) {
  return RequestTable(*this, "viewer_member_masters", &ViewerMemberMastersVO::viewer_member_masters, Saving::Also,
                      saveJson, m_ViewerMemberDTOs);
}

Answer<ViewerList<ViewerActionDTO>> ViewerProxy::RequestViewerActions(bool saveJson) {
  return RequestTable(*this, "viewer_action_masters", &ViewerActionMastersVO::viewer_action_masters,
                      Saving::AlsoWhenPresent, saveJson, m_ViewerActionDTOs);
}

Answer<ViewerList<ViewerActionCharacterDTO>> ViewerProxy::RequestViewerActionDetails(bool saveJson) {
  return RequestTable(*this, "viewer_action_character_masters",
                      &ViewerActionCharacterMastersVO::viewer_action_character_masters, Saving::AlsoWhenPresent,
                      saveJson, m_ViewerActionCharacterDTOs);
}

Answer<ViewerList<ViewerMotionDTO>> ViewerProxy::RequestViewerMotions(bool saveJson) {
  return RequestTable(*this, "viewer_motion_masters", &ViewerMotionMastersVO::viewer_motion_masters, Saving::Instead,
                      saveJson, m_ViewerMotionDTOs);
}

Answer<ViewerList<ViewerMotionAttachDTO>> ViewerProxy::RequestViewerMotionAttachs(bool saveJson) {
  return RequestTable(*this, "viewer_motion_attach_masters", &ViewerMotionAttachMastersVO::viewer_motion_attach_masters,
                      Saving::Instead, saveJson, m_ViewerMotionAttachDTOs);
}

Answer<ViewerList<ViewerActionObjectDTO>> ViewerProxy::RequestViewerMotionObject(bool saveJson) {
  return RequestTable(*this, "viewer_action_object_masters", &ViewerActionObjectMastersVO::viewer_action_object_masters,
                      Saving::Instead, saveJson, m_ViewerActionObjectDTOs);
}

Answer<ViewerList<AppealAnimationDTO>> ViewerProxy::RequestAppealAnimation() {
  Answer<ViewerList<AppealAnimationDTO>> answer;
  RequestJson<ViewerAppealAnimationMastersVO>(
      "/api/debug/appeal_animation_masters", [this, give = answer.Setter()](Shared<ViewerAppealAnimationMastersVO> vo) {
        auto list = MakeShared<std::vector<Shared<AppealAnimationDTO>>>();
        for (const auto& row : vo->appeal_animation_masters) {
          // Each DTO also takes the proxy's master finder, which BuildList does not pass, so the
          // list is built here by hand.
          list->push_back(MakeShared<AppealAnimationDTO>(row, MasterFinder()));
        }
        m_AppealAnimationDTOs = list;
        give(list);
      });
  return answer;
}

// Leaving out the argument picks the file instead of the server, and gives the list itself instead
// of an Answer. After RequestViewerGroups(true), which answers null, this is the call that brings
// the saved rows into the stored list.
ViewerList<ViewerGroupDTO> ViewerProxy::RequestViewerGroups() {
  return ReadTable("viewer_group_masters", &ViewerGroupMastersVO::viewer_group_masters, m_ViewerGroupDTOs);
}

ViewerList<ViewerMemberDTO> ViewerProxy::RequestViewerMembers() {
  return ReadTable("viewer_member_masters", &ViewerMemberMastersVO::viewer_member_masters, m_ViewerMemberDTOs);
}

ViewerList<ViewerActionDTO> ViewerProxy::RequestViewerActions() {
  return ReadTable("viewer_action_masters", &ViewerActionMastersVO::viewer_action_masters, m_ViewerActionDTOs);
}

ViewerList<ViewerActionCharacterDTO> ViewerProxy::RequestViewerActionDetails() {
  return ReadTable("viewer_action_character_masters", &ViewerActionCharacterMastersVO::viewer_action_character_masters,
                   m_ViewerActionCharacterDTOs);
}

ViewerList<ViewerActionObjectDTO> ViewerProxy::RequestViewerMotionObject() {
  return ReadTable("viewer_action_object_masters", &ViewerActionObjectMastersVO::viewer_action_object_masters,
                   m_ViewerActionObjectDTOs);
}

}  // namespace tunora
