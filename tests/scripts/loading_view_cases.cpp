// What the loading-view check is given: each line that it must reject ends in "rejected", and it must reject nothing
// else. The file is never compiled.

class Page {
  // A show that nothing can take back, written as a call or as a flag.
  void Open() { ShowLoadingView(true); }  // rejected
  void Close() { ShowLoadingView(false); }
  void PageLoadingView(bool show);  // rejected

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
