// What the answers check is given: each line that it must reject ends in "rejected", and it must reject nothing
// else. The file is never compiled.

// A wait built by hand around a callback.
void Page::Bridge() {
  const auto opened = AsyncWaitObject<bool>::Create();  // rejected
  Answer<> closed;
  m_dialog->Close(closed.Setter());          // rejected
  co_await UntilCalled(m_slide->onRightIn);  // rejected
}

// A flag of the task's own that only the callback that it hands out sets, in each of the shapes that one takes.
Task Page::Load() {
  bool arrived = false;
  LoadAssetAsync<Sprite>(m_name, [&arrived](Shared<Sprite>) { arrived = true; });
  co_await Until{[&] { return arrived; }};  // rejected
  bool isLoading = true;
  co_await Until{[&isLoading] { return !isLoading; }};  // rejected
  const auto isClosed = MakeShared<bool>(false);
  m_dialog->Close(Bind(this, [isClosed] { *isClosed = true; }));
  co_await Until([isClosed] { return *isClosed; });  // rejected
  const auto isStarted = std::make_shared<bool>(false);
  co_await engine::Until{[this, isStarted] { return !m_isCurrentPage || *isStarted; }};  // rejected
}

// What the task waits for stands on its own: a member, the state of the scene or of a request, a widget's own value,
// or the root's leading away when the task must go no further.
Task Page::Show() {
  co_await Until{[this] { return !m_isPlaying; }};
  co_await Until{[] { return !IsLoading(); }};
  co_await Until{[request] { return request->isDone; }};
  co_await Until{[this] { return !m_slide->IsSliding(); }};
  if (!co_await m_popUp->RequestClose()) co_await UntilLedAway{};
}

// A task parked for good by a wait that never holds, in each of the ways that one is written.
Task Page::Stop() {
  if (!co_await RequestFadeOut()) co_await Until{[] { return false; }};  // rejected
  co_await engine::Until{[]() { return false; }};                        // rejected
  co_await Until([] { return false; });                                  // rejected
  co_await While{[] { return true; }};                                   // rejected
}

// A flag of another function is not this one's.
Task Page::Other() {
  co_await Until{[this] { return arrived; }};
}

// A loop that steps a frame at a time until a flag of the task's own, or a bool of its class, has changed.
class Popup : public BaseView {
  bool m_isOpened = false;
  bool m_isSliding;
  int m_shown = 0;
};

Task Popup::Open() {
  bool opened = false;
  PopUpController::Open(Bind(this, [&opened] { opened = true; }));
  while (!opened) co_await NextFrame();  // rejected
  const auto answered = MakeShared<bool>(false);
  m_pictureOf(1, Bind(this, [answered](Shared<Sprite>) { *answered = true; }));
  while (!*answered) {  // rejected
    co_await NextFrame{};
  }
  while (Fade()->IsFading() || !m_isOpened) co_await engine::NextFrame{};  // rejected
  while (m_isSliding) co_await NextFrame{};                                // rejected
}

// A helper that makes an Until of a flag that a callback sets.
engine::Until Until(const bool& flag) {  // rejected
  return {[&flag] { return flag; }};
}

// A loop on what stands on its own: a fade, the clock, a widget's own state, a count; or one that does more than wait.
Task Popup::Close() {
  while (Fade()->IsFading()) co_await NextFrame{};
  while (UnixTime::Now() <= date) co_await NextFrame{};
  while (m_animator->IsPlaying()) co_await NextFrame{};
  while (m_shown > 0) co_await NextFrame{};
  bool closed = false;
  while (!closed) closed = Step();
}

// A member that a callback of the class sets, polled by a task of the class: set in a lambda that it hands out, in a
// member function that it hands out by its address, or in an action that its layout calls.
class Chooser : public BaseDialog {
  bool m_isNext = false;
  bool m_isClosed;
  std::optional<std::string> m_choice;
  bool m_isBuilt = false;
  bool m_isShown = false;
};

DESCRIBE(Chooser) { ACTIONS(OnClickNext); }

Task Chooser::Choose() {
  m_choice.reset();
  for (const auto& node : m_nodes) node->SetUp(Bind(this, &Chooser::SetChoice));
  m_popUp->onClose(Bind(this, [this] { m_isClosed = true; }));
  co_await Until{[this] { return m_choice.has_value(); }};          // rejected
  co_await Until{[this] { return m_isClosed || !IsAnimating(); }};  // rejected
  co_await Until{[this] { return m_isNext; }};                      // rejected
}

void Chooser::SetChoice(std::string code) {
  if (!m_choice) m_choice = std::move(code);
}

void Chooser::OnClickNext() {
  if (!std::exchange(m_isNext, true)) PlaySe(SE::COM_OK);
}

// What the class keeps of its own: a set-up that its own task does, a value that its caller sets, a page shown.
Task Chooser::Build() {
  m_isBuilt = false;
  co_await m_list->Setup();
  m_isBuilt = true;
}

void Chooser::Show(bool isShown) { m_isShown = isShown; }

Task Chooser::Open() {
  co_await Until{[this] { return m_isBuilt; }};
  co_await Until{[this] { return m_isShown && m_choice->empty(); }};
}

// A member that a task of the class sets, where a callback of the class sets the task off: started in a lambda that it
// hands out, or awaited by a task that a member function handed out by its address starts.
class NameEntry : public SceneBase {
  bool m_isAccepted = false;
  bool m_isListed = false;
  bool m_isBuilt = false;
};

void NameEntry::OnStart() {
  AddViewEventHandler(NameEvent::Entered, [this](std::string name) { StartTask(Send(std::move(name))); });
  AddViewEventHandler(NameEvent::Refresh, &NameEntry::OnRefresh);
  StartTask(Build());
}

Task NameEntry::Register() {
  co_await Until{[this] { return m_isAccepted; }};  // rejected
  co_await Until{[this] { return m_isListed; }};    // rejected
  co_await Until{[this] { return m_isBuilt; }};
}

Task NameEntry::Send(std::string name) {
  if (co_await GetProxy<UserProxy>().RequestName(name)) m_isAccepted = true;
}

void NameEntry::OnRefresh() { StartTask(Refresh()); }

Task NameEntry::Refresh() { co_await List(); }

Task NameEntry::List() {
  m_isListed = false;
  co_await m_list->Setup();
  m_isListed = true;
}

// What its own start sets off is its own set-up, and what another object's task sets is that object's.
Task NameEntry::Build() {
  co_await m_list->Setup();
  co_await m_other->Send();
  m_isBuilt = true;
}
