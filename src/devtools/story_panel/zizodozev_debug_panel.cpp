/*
 * Drives the debug tools that sit on the second canvas of a running scripted scene. The panel
 * polls the script's state on update to show progress, steps the script back, and toggles two
 * tools on the same canvas: a list that jumps to labels, and a tester that plays motions on the
 * scene's models. Script state and canvas are fetched anew through VazararovManager at each use,
 * so the panel and the label list do nothing without a manager. The tester gathers its models once
 * at its start and then works on the one selected.
 */
#include "devtools/story_panel/zizodozev_debug_panel.h"

#include "devtools/list_button.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "presentation/model/l_app_model.h"
#include "presentation/model/l_app_model_proxy.h"
#include "screens/story/script/program_data.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

constexpr char SECOND_CANVAS[] = "Canvas2DSecond";
/// Forced: it takes the place of whatever the model plays.
constexpr int FORCED_PRIORITY = 3;

// The match is case-sensitive and may sit anywhere in the label. Counting and display both use
// this test, so the number shown and its total cover the same kinds of label.
bool IsSceneLabel(const std::string& label) {
  return label.find("scene") != std::string::npos || label.find("line") != std::string::npos;
}

// Null without a manager or without a state; callers test it at each use instead of keeping the
// pointer.
VMState* RunState() {
  VazararovManager* manager = VazararovManager::I();
  return manager ? manager->State() : nullptr;
}

Ref<GameObject> SecondCanvas() {
  VazararovManager* manager = VazararovManager::I();
  return manager ? manager->Owner().Find(SECOND_CANVAS) : nullptr;
}

/// The models are the parents of the objects that carry a model proxy, depth first and children in order; the search
/// goes no deeper below a proxy.
void FindModels(const Ref<GameObject>& object, std::vector<Ref<GameObject>>& found) {
  // The object passed in is not tested itself, so the root counts as a model only when a direct
  // child of it carries a proxy.
  for (const Ref<GameObject>& child : object->Children()) {
    if (child->GetComponent<LAppModelProxy>()) {
      found.push_back(object);
      continue;
    }
    FindModels(child, found);
  }
}

}  // namespace

// HideButtons and OnUpdate use these fields without a null test and rely on their being set.
DESCRIBE(ZizodozevDebugPanel) {
  REQUIRED_FIELDS(m_showLabelsButton, m_motionTesterButton, m_stepBackButton, m_checkAutotapButton, m_currentLabelText);
  ACTIONS(ShowLabelsList, ShowMotionTester, StepBack, DebugAutotap);
}

void ZizodozevDebugPanel::PlaceOverRunningScene() {
  const Ref<GameObject> canvas = SecondCanvas();
  // The name given below is what this search finds on the next call, so both must stay the same
  // for a second call to add nothing.
  if (!canvas || canvas->Find("ZizodozevDebugPanel")) return;
  Instantiate(Resources::Load<Prefab>(PREFAB), canvas)->SetName("ZizodozevDebugPanel");
}

int ZizodozevDebugPanel::CountSceneLabels(const ProgramData& program) {
  return static_cast<int>(std::ranges::count_if(program.LabelOrder(), IsSceneLabel));
}

// The cut is by fixed length, five characters for "scene" and four for "line", so the word has to
// open the label. A label with both words ends up with the "line" form, as the second test
// overwrites the first.
std::string ZizodozevDebugPanel::LabelText(const std::string& label, int sceneLabelCount) {
  std::string text;
  if (label.find("scene") != std::string::npos) text = fmt::format("{}/{}", label.substr(5), sceneLabelCount);
  if (label.find("line") != std::string::npos) text = fmt::format("{}/{}", label.substr(4), sceneLabelCount);
  return text;
}

void ZizodozevDebugPanel::OnUpdate() {
  VMState* state = RunState();
  if (!state) return;
  const std::string label = state->FindLastLabel();
  // The text is rebuilt only when the label changes, not on each update.
  if (label == m_currentLabel) return;
  // Counted at the first label change and then kept for the panel's life; a count of zero is taken
  // as not yet counted.
  if (m_NumberOfSceneLabels == 0) m_NumberOfSceneLabels = CountSceneLabels(state->GetProgramData());
  m_currentLabel = label;
  // A label of another kind leaves the last scene or line on display, though it is still
  // remembered as current.
  if (IsSceneLabel(label)) m_currentLabelText->SetText(LabelText(label, m_NumberOfSceneLabels));
}

void ZizodozevDebugPanel::StepBack() {
  if (VMState* state = RunState()) state->GotoLastLabel();
}

// The flags say what to hide, so each is inverted for SetActive; hideOther governs the autotap
// button alone.
void ZizodozevDebugPanel::HideButtons(bool hideShowLabels, bool hideMotionTester, bool hideStepBack, bool hideOther) {
  m_showLabelsButton->Owner().SetActive(!hideShowLabels);
  m_motionTesterButton->Owner().SetActive(!hideMotionTester);
  m_stepBackButton->Owner().SetActive(!hideStepBack);
  m_checkAutotapButton->Owner().SetActive(!hideOther);
}

void ZizodozevDebugPanel::Toggle(const std::string& childName, const char* prefab) {
  const Ref<GameObject> canvas = SecondCanvas();
  if (!canvas) return;
  // The child's name is the only record of whether the tool is open, so it must be unique on the
  // canvas and match the one set below.
  if (const Ref<GameObject> shown = canvas->Find(childName)) return shown->Destroy();
  const Ref<GameObject> created = Instantiate(Resources::Load<Prefab>(prefab), canvas);
  created->SetName(childName);
  // Drawn above what it opened.
  if (Owner().Parent() == canvas.Get()) Owner().SetAsLastSibling();
}

DESCRIBE(LabelList) { REQUIRED_FIELDS(_contents); }

// The cells are made once, in the script's own label order and with labels of every kind. Without
// a running script the list stays empty.
void LabelList::OnStart() {
  VMState* state = RunState();
  if (!state) return;
  const Shared<Prefab> cell = Resources::Load<Prefab>(CELL_PREFAB);
  for (const std::string& label : state->GetProgramData().LabelOrder()) {
    const Ref<GameObject> created = Instantiate(cell, _contents);
    created->SetName(label);
    created->GetComponent<LabelListCell>()->Init(label);
  }
}

DESCRIBE(LabelListCell) {
  REQUIRED_FIELDS(_text);
  ACTIONS(OnClick);
}

// Has to run before a click, since the jump goes to the label stored here and not to the text
// shown.
void LabelListCell::Init(const std::string& label) {
  _label = label;
  _text->SetText(label);
}

void LabelListCell::OnClick() {
  if (VMState* state = RunState()) state->GotoIgnoreInput(_label);
}

DESCRIBE(MotionTester) {
  REQUIRED_FIELDS(listButton, modelList, expList, motionList, playList, extraParamList);
  ACTIONS(StartPlayList, LipMove);
}

void MotionTester::OnStart() {
  GetTransform().SetLocalPosition({0, 0, 0});
  GetTransform().SetLocalScale({1, 1, 1});
  listButton->Owner().SetActive(false);
  // The models have to be gathered before the buttons below, which are made one for each model
  // found.
  if (VazararovManager* manager = VazararovManager::I(); manager && manager->GetRootPrefab()) {
    FindModels(manager->GetRootPrefab(), m_models);
  }
  for (const Ref<GameObject>& model : m_models) {
    AddButton(modelList, model->Name(), Bind(this, [this, model] { SelectModel(model); }));
  }
  for (const Ref<GameObject>& row : extraParamList->Children()) {
    const Ref<Slider> slider = row->GetComponentInChildren<Slider>();
    // One handler serves every slider; the captured slider tells it which row was moved.
    if (slider) slider->OnValueChanged().Add(this, [this, slider](float) { OnExtraParamChanged(slider); });
  }
  // Fills the motion and expression lists at once; with no models they stay empty and
  // SelectedProxy() gives null.
  if (!m_models.empty()) SelectModel(m_models.front());
}

Ref<GameObject> MotionTester::AddButton(const Ref<GameObject>& list, const std::string& label, Action<> onPress) {
  return AddListButton(listButton, list, label, std::move(onPress));
}

Ref<LAppModelProxy> MotionTester::SelectedProxy() const {
  // Inactive objects are searched too, so a proxy is found even while its own object is switched
  // off.
  return m_selected ? m_selected->GetComponentInChildren<LAppModelProxy>(Search::IncludeInactive) : nullptr;
}

// Needs a model that has a proxy below it, as those from FindModels do. Only the previously
// selected model is switched off; models not selected yet are left as they are.
void MotionTester::SelectModel(const Ref<GameObject>& model) {
  if (m_selected) m_selected->SetActive(false);
  m_selected = model;
  m_selected->SetActive(true);
  // The shown playlist and _playlist are emptied together, because group names belong to the model
  // that was selected before.
  for (const Ref<GameObject>& list : {motionList, playList, expList}) list->DestroyChildren();
  _playlist.clear();
  const Ref<LAppModel> live2d = SelectedProxy()->GetModel();
  if (!live2d) return;
  for (const std::string& group : live2d->GetMotionGroupNames()) {
    AddButton(motionList, group, Bind(this, [this, group] { AddPlaylist(group); }));
  }
  for (const std::string& expression : live2d->GetExpressionNameList()) {
    AddButton(expList, expression, Bind(this, [this, expression] {
                // The proxy is looked up at the press, so the expression goes to the model
                // selected then.
                if (const auto proxy = SelectedProxy(); proxy && proxy->GetModel())
                  proxy->GetModel()->SetExpression(expression);
              }));
  }
  for (const auto& [name, param] : live2d->GetExtraParams()) {
    const Ref<GameObject> row = extraParamList->Find(name);
    if (!row) continue;
    // Setting the value without notice keeps OnExtraParamChanged from writing the model's own
    // value back to it as a change.
    if (const Ref<Slider> slider = row->GetComponentInChildren<Slider>()) slider->SetValueWithoutNotify(param.value);
  }
}

void MotionTester::AddPlaylist(const std::string& group) {
  const Ref<GameObject> entry = AddButton(playList, group, {});
  entry->GetComponent<Button>()->OnClick().Add(this, [this, group] {
    // A group may be queued more than once, and removal takes the first match in both the shown
    // list and _playlist. With walk, wave, walk in _playlist, pressing a "walk" entry leaves wave,
    // walk.
    if (const Ref<GameObject> first = playList->Find(group)) first->Destroy();
    if (const auto found = std::ranges::find(_playlist, group); found != _playlist.end()) _playlist.erase(found);
  });
  _playlist.push_back(group);
}

void MotionTester::StartPlayList() {
  const Ref<LAppModelProxy> proxy = SelectedProxy();
  if (!proxy || !proxy->GetModel() || _playlist.empty()) return;
  const Ref<LAppModel> model = proxy->GetModel();
  // The first group is started with the forced priority and the rest are added behind it in order:
  // for walk, wave, wave, walk starts and wave is added twice. _playlist is not used up, so
  // another press plays the same sequence.
  model->StartRandomMotion(_playlist.front(), FORCED_PRIORITY);
  for (size_t i = 1; i < _playlist.size(); ++i) model->AddMotion(_playlist[i]);
}

void MotionTester::LipMove() {
  const Ref<LAppModelProxy> proxy = SelectedProxy();
  if (!proxy || !proxy->GetModel()) return;
  proxy->GetModel()->SetLipSync(true);
  proxy->SetLipMoveDuration(1);
}

// The row's name is the parameter's name, so the slider has to sit directly under its row. The
// value's text is updated even when no model is there to take it, with two decimals: 0.5 reads
// "0.50".
void MotionTester::OnExtraParamChanged(Ref<Slider> slider) {
  const Ref<GameObject> row = slider->Owner().Parent();
  const Ref<LAppModelProxy> proxy = SelectedProxy();
  if (proxy && proxy->GetModel())
    proxy->GetModel()->SetExtraParam(row->Name(), slider->Value(), 0, ExtraParamType::ADD);
  if (const Ref<GameObject> value = row->Find("ValueText")) {
    value->GetComponent<Text>()->SetText(fmt::format("{:.2f}", slider->Value()));
  }
}

}  // namespace tunora
