// What the loading-view check is given: each line that it must reject ends in "rejected", and it must reject nothing
// else. The file is never compiled.

// View events that are given a flag to show or hide the view, and events of other things.
namespace GachaEvent {
inline constexpr ViewEvent<bool> ShowLoadingView{"ShowLoadingView"};  // rejected
inline constexpr ViewEvent<bool, bool> ShowLoading{"ShowLoading"};    // rejected
inline constexpr ViewEvent<bool,                                      // rejected
                           int>
    SetLoading{"SetLoading"};
inline constexpr ViewEvent<bool> ShowResult{"ShowResult"};
inline constexpr ViewEvent<bool> ShowLoadingTips{"ShowLoadingTips"};
inline constexpr ViewEvent<int> LoadingDone{"LoadingDone"};
}  // namespace GachaEvent

class Page {
  // A show that nothing can take back, written as a call or as a flag.
  void Open() { ShowLoadingView(true); }  // rejected
  void Close() { ShowLoadingView(false); }
  void PageLoadingView(bool show);                 // rejected
  void SetLoading(bool shown);                     // rejected
  void ShowLoading(bool show, bool blockTouches);  // rejected
  void OnShowLoading(bool show);                   // rejected
  void HideLoading(bool immediately);              // rejected
  void Raise() {
    DispatchViewEvent(GachaEvent::ShowLoading, true);                    // rejected
    AddViewEventHandler(GachaEvent::ShowLoading, &Page::OnShowLoading);  // rejected
    DispatchViewEvent(GachaEvent::ShowResult, true);
  }
  // What is not the view: its tips, a load's own state, and whether touches pass the view.
  void ShowLoadingTips(bool shown);
  void SetLoadingDone(bool done);
  void SetLoadingViewIsBlockRaycast(bool blockRaycast);
  bool IsLoading() const;

  // Holds kept together: as a stack, under keys, or as a part of what is kept.
  std::vector<LoadingViewHold> m_stack;             // rejected
  std::map<std::string, LoadingViewHold> m_byCode;  // rejected
  std::unordered_map<int, LoadingViewHold> m_byId;  // rejected
  std::multimap<int,                                // rejected
                LoadingViewHold>
      m_byRank;
  std::set<LoadingViewHold> m_set;                       // rejected
  std::vector<std::pair<int, LoadingViewHold>> m_pairs;  // rejected
  std::array<LoadingViewHold, 2> m_two;                  // rejected
  LoadingViewHold m_holds[2];                            // rejected

  // One hold each, kept by what ends it.
  LoadingViewHold m_loading;
  std::optional<LoadingViewHold> m_once;
  std::map<int, std::string> m_names;
  std::vector<int> Counts(LoadingViewHold hold);

  void Wait(const std::string& code, int id) {
    m_stack.push_back(HoldLoadingView());           // rejected
    m_byCode.emplace(code, HoldLoadingView());      // rejected
    m_byCode.insert({code, HoldLoadingView()});     // rejected
    m_byCode.try_emplace(code, HoldLoadingView());  // rejected
    m_byId[id] = HoldLoadingView();                 // rejected
    m_byId[id] = Root()->HoldLoadingView();         // rejected

    m_loading = HoldLoadingView();
    auto hold = HoldLoadingView();
    m_once = HoldLoadingView();
    m_later.push_back([this] { m_loading = HoldLoadingView(); });
    m_names.emplace(id, code);
  }
};
