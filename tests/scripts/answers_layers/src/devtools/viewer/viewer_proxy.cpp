// The developers' viewer's proxy, which tunora does not link.
Answer<ViewerList<ViewerGroupDTO>> ViewerProxy::RequestViewerGroups(bool saveJson) {
  Answer<ViewerList<ViewerGroupDTO>> answer;
  RequestJson<ViewerGroupMastersVO>("/api/viewer/viewer_group_masters", Keep(saveJson, answer.Setter()));
  return answer;
}
