// A page of the developer tools, outside the viewer's proxy.
Task DeveloperPages::LoadGroups() {
  Answer<ViewerList<ViewerGroupDTO>> groups;
  m_proxy->RequestGroups(groups.Setter());  // rejected
  co_await groups;
}
