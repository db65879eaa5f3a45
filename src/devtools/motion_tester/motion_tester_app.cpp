/*
 * Browses the character models and plays their motions. OnStart builds a tree of schools,
 * characters and costumes from the master data, and each choice selects the first entry one level
 * down, ending in LoadModels, which loads the packs, makes the models and refills the motion list.
 * A press on a motion row goes to PlayRow, which drives the models in m_models. The buttons and
 * m_selectedCharacter point into the tree in m_schools, so its vectors must not grow or be
 * replaced once OnStart has filled them.
 */
#include "devtools/motion_tester/motion_tester_app.h"

#include "devtools/list_button.h"
#include "engine/assets/text_asset.h"
#include "engine/core/transform.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "presentation/model/l_app_model.h"
#include "presentation/model/l_app_model_proxy.h"
#include "presentation/model/live2d_view.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "server/load/assets_binder.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {
namespace {

/// Forced: it takes the place of whatever the model plays.
constexpr int FORCED_PRIORITY = 3;
// The pack of this model is requested ahead of the chosen ones in each load, although no view is
// made of it.
constexpr char MOTION_MODEL[] = "mtn_19";
/// How far apart the models of a character stand side by side, in the units of the model base (pixels of the UI).
constexpr float MODEL_STEP = 300;

/// Schools by their order, each with its characters, each with the models of its costumes.
NamedListData BuildTree(IMasterFinder& finder) {
  NamedListData root{.name = "schools"};
  std::vector<Shared<CharacterMasterDTO>> characters = finder.FindAllMastersNoTimeLimit<CharacterMasterDTO>();
  // Sorting the characters also orders the schools, since a school joins the tree when its first
  // character turns up.
  std::ranges::sort(characters, {}, &CharacterMasterDTO::OrderIndex);
  const auto costumes = finder.FindAllMastersNoTimeLimit<CostumeMasterDTO>();
  for (const auto& character : characters) {
    // Characters without a school master are gathered under an empty school name.
    const std::string school = character->SchoolMaster() ? character->SchoolMaster()->Name() : "";
    auto found = std::ranges::find(root.listList, school, &NamedListData::name);
    if (found == root.listList.end()) {
      root.nameList.push_back(school);
      // insert gives back an iterator to the new element; the old one may be invalid once the
      // vector has grown. nameList and listList grow together, so one index serves both, as
      // OnStart expects.
      found = root.listList.insert(root.listList.end(), NamedListData{.name = school});
    }
    // The motion table starts present but empty, because FillTable returns at once when
    // motionExpList holds nothing.
    NamedListData entry{.name = character->Name(), .motionExpList = std::vector<MotionExpItemData>{}};
    for (const auto& costume : costumes) {
      if (costume->CharacterMasterCode() != character->Code()) continue;
      if (costume->CostumeType() != CostumeMasterDTO::CostumeTypes::Live2D) continue;
      // nameList and modelList stay in step: entry i of one is the caption for the model file at
      // entry i of the other.
      entry.nameList.push_back(costume->Name());
      entry.modelList.push_back(costume->FileName());
    }
    // The name is copied before the next line moves entry away.
    found->nameList.push_back(entry.name);
    found->listList.push_back(std::move(entry));
  }
  return root;
}

}  // namespace

DESCRIBE(MotionTesterApp) {
  REQUIRED_FIELDS(modelPanel, playPanel, listButton, schoolList, characterList, uniformList, motionList, expList);
  FIELDS(m_modelBase, isShowSplitMotionList);
  ACTIONS(ShowModelPanel, ShowPlayPanel, Zoom, OnShowAllUniformChange, OnScroll, OnCustomModel, ReturnDebugMenu);
}

std::string MotionTesterApp::ModelFile(const std::string& modelName) {
  // The prefix goes on both the folder and the file: "mtn_19" becomes
  // "contents/live2d/live2d_mtn_19/live2d_mtn_19.model.json". Callers therefore pass names without
  // it.
  const std::string bundle = MODEL_PREFIX + modelName;
  return std::string(MODEL_FOLDER) + bundle + "/" + bundle + ".model.json";
}

void MotionTesterApp::OnStart() {
  Super::OnStart();
  GetTransform().SetLocalPosition({0, 0, 0});
  GetTransform().SetLocalScale({1, 1, 1});
  listButton->Owner().SetActive(false);
  m_schools = BuildTree(GetProxy<MasterUsableProxy>().MasterFinder());
  for (size_t i = 0; i < m_schools.nameList.size(); ++i) {
    AddButton(schoolList, m_schools.nameList[i], Bind(this, [this, i] { SelectSchool(m_schools.listList[i]); }));
  }
  // Selecting the first school selects its first character and, through that, starts loading a
  // model, so the page opens with something on show.
  if (!m_schools.listList.empty()) SelectSchool(m_schools.listList.front());
}

Ref<GameObject> MotionTesterApp::AddButton(const Ref<GameObject>& list, const std::string& label, Action<> onPress) {
  return AddListButton(listButton, list, label, std::move(onPress));
}

void MotionTesterApp::SelectSchool(NamedListData& school) {
  characterList->DestroyChildren();
  for (NamedListData& character : school.listList) {
    // The reference stays good because it names an element of the tree, not a local copy.
    AddButton(characterList, character.name, Bind(this, [this, &character] { SelectCharacter(character); }));
  }
  if (!school.listList.empty()) SelectCharacter(school.listList.front());
}

void MotionTesterApp::SelectCharacter(NamedListData& character) {
  // Set before the load starts, since FillTable reads the motion table through this pointer when
  // the models are ready.
  m_selectedCharacter = &character;
  uniformList->DestroyChildren();
  // With all uniforms shown there is nothing to choose, so the uniform list stays empty and the
  // whole modelList is loaded together.
  if (_isShowAllUniform) {
    ClearModels();
    StartTask(LoadModels(character.modelList));
  } else {
    for (size_t i = 0; i < character.nameList.size() && i < character.modelList.size(); ++i) {
      // Copied into the button's callback, so the press does not depend on the tree.
      const std::string model = character.modelList[i];
      AddButton(uniformList, character.nameList[i], Bind(this, [this, model] { SelectUniform(model); }));
    }
    if (!character.modelList.empty()) SelectUniform(character.modelList.front());
  }
  motionList->DestroyChildren();
}

void MotionTesterApp::SelectUniform(const std::string& modelName) {
  ClearModels();
  StartTask(LoadModels({modelName}));
}

void MotionTesterApp::ClearModels() {
  for (const Ref<GameObject>& model : m_models) {
    // A reference in the list may be empty by now, so it is tested before the call.
    if (model) model->Destroy();
  }
  m_models.clear();
}

// The names are taken by value: the coroutine keeps its own copy across the waits, while the
// caller's list is a temporary or part of the tree.
Task MotionTesterApp::LoadModels(std::vector<std::string> modelNames) {
  // A local of the coroutine, so it lasts until the task ends, early returns included.
  const LoadingViewHold loading = HoldLoadingView();
  PackPaths packs{std::string(MODEL_FOLDER) + MODEL_PREFIX + MOTION_MODEL + ".orvex3d"};
  for (const std::string& name : modelNames)
    packs.push_back(std::string(MODEL_FOLDER) + MODEL_PREFIX + name + ".orvex3d");
  packs.push_back(DEBUG_PACK);
  const auto binder = co_await RequestNewBinder(packs);
  // Each step needs the one before it, and a failure ends the task before this load has made a
  // model. The unpacking below also matters to FillTable, which looks for its text among the
  // unpacked assets.
  if (!binder || !co_await RequestAssetsBinderWait(BINDER_KEY, *binder)) co_return;
  if (!co_await UnpackAllAnswer(*GetAssetsBinder(BINDER_KEY))) co_return;
  for (size_t i = 0; i < modelNames.size(); ++i) {
    const Ref<GameObject> model =
        Live2dView::Create(GetAssetsBinder(BINDER_KEY), ModelFile(modelNames[i]), modelNames[i], "UI", nullptr);
    // A model that could not be made is skipped but keeps its slot, since the place below is
    // worked out from i.
    if (!model) continue;
    if (modelNames.size() == 1) {
      // ShowSelectedModel clears the stage again, which also removes a model that another load put
      // there during the waits.
      ShowSelectedModel(model);
      continue;
    }
    m_models.push_back(model);
    model->SetActive(true);
    if (m_modelBase) model->SetParent(m_modelBase);
    // With the default position (0, -150, 0), the third model (i = 2) stands at (600, -150, 0).
    model->GetTransform().SetLocalPosition(m_defaultPosition + Vec3(MODEL_STEP * static_cast<float>(i), 0, 0));
    model->GetTransform().SetLocalScale(m_defaultScale);
    FillMotionList();
  }
}

void MotionTesterApp::ShowSelectedModel(const Ref<GameObject>& model) {
  ClearModels();
  m_models.push_back(model);
  model->SetActive(true);
  if (m_modelBase) model->SetParent(m_modelBase);
  model->GetTransform().SetLocalPosition(m_defaultPosition);
  model->GetTransform().SetLocalScale(m_defaultScale);
  FillMotionList();
}

void MotionTesterApp::FillMotionList() {
  // Once for the shown models, whichever was made last: the models of a character share the table.
  motionList->DestroyChildren();
  if (isShowSplitMotionList) return FillSplit();
  FillTable();
}

void MotionTesterApp::FillTable() {
  // Without a model name there is no file name to build, and the later dereference of
  // motionExpList needs it to be present.
  if (!m_selectedCharacter || !m_selectedCharacter->motionExpList || m_selectedCharacter->modelList.empty()) return;
  NamedListData& character = *m_selectedCharacter;
  // The table is named by the first seven characters of the character's first model: a name such
  // as "abc1234_01" would give "in_game/story/debug/abc1234.txt". It follows the selected
  // character even when OnCustomModel has put another model on show.
  const std::string file = "in_game/story/debug/" + character.modelList.front().substr(0, 7) + ".txt";
  const Shared<IAssetsBinder> binder = GetAssetsBinder(BINDER_KEY);
  // When the text is missing, the rows parsed earlier are kept; at first there are none and the
  // list stays empty.
  if (binder && binder->HasUnpackedAsset(file)) {
    character.motionExpList = ParseMotionExpTable(binder->LoadAsset<TextAsset>(file)->Text());
  }
  for (const MotionExpItemData& row : *character.motionExpList) {
    // The row is copied into the callback because the next fill may replace the vector it comes
    // from.
    AddButton(motionList, RowLabel(row), Bind(this, [this, row] { PlayRow(row, false); }));
  }
}

void MotionTesterApp::FillSplit() {
  // FillMotionList has cleared the motion list only, so the expressions are cleared here to avoid
  // doubling them.
  expList->DestroyChildren();
  for (const MotionExpItemData& row : motionListWithoutExpData) {
    AddButton(motionList, SplitRowLabel(row), Bind(this, [this, row] { PlayRow(row, true); }));
  }
  for (const std::string& code : ExpressionCodes()) {
    AddButton(expList, ExpressionTitle(code), Bind(this, [this, code] {
                // m_models is read at the press, so the expression goes to the models shown then,
                // not to those present when the button was made.
                for (const Ref<GameObject>& model : m_models) {
                  if (const auto proxy = model->GetComponentInChildren<LAppModelProxy>(); proxy && proxy->GetModel())
                    proxy->GetModel()->SetExpression(code);
                }
              }));
  }
}

// Plays a row on every shown model that has a loaded LAppModel. With isSplit the expression,
// position and scale are left alone, since expressions then have their own list.
void MotionTesterApp::PlayRow(const MotionExpItemData& row, bool isSplit) {
  const std::vector<MotionExpItemData>& table = m_selectedCharacter && m_selectedCharacter->motionExpList
                                                    ? *m_selectedCharacter->motionExpList
                                                    : motionListWithoutExpData;
  for (const Ref<GameObject>& object : m_models) {
    const auto proxy = object->GetComponentInChildren<LAppModelProxy>();
    if (!proxy || !proxy->GetModel()) continue;
    const Ref<LAppModel> model = proxy->GetModel();
    model->SetForceZeroFade(row.zeroFade);
    const auto first = std::ranges::find(table, row.playAfterMotionId, &MotionExpItemData::id);
    // An id below 1 means that nothing comes first, and an id missing from the table is treated
    // the same way. With playAfterMotionId 4, the row whose id is 4 is started and this row's
    // motion is added behind it.
    if (row.playAfterMotionId >= 1 && first != table.end()) {
      model->ClearMotionQueue();
      model->StartRandomMotion(first->FullMotionName(), FORCED_PRIORITY);
      model->AddMotion(row.FullMotionName());
    } else {
      model->StartRandomMotion(row.FullMotionName(), FORCED_PRIORITY);
    }
    if (!isSplit) model->SetExpression(row.exp);
    model->SetPhysicsEnabled(row.physics);
    model->SetDefaultMotion(row.physics ? "" : row.FullMotionName());
    model->SetExtraParam("PARAM_MOUTH_OPEN_Y", row.mouthOpen, 0, ExtraParamType::ADD);
    if (isSplit) continue;
    // Row offsets count from the current default: at (0, -150, 0) a row position of (10, 20) gives
    // (10, -130, 0). After Zoom the same row is placed and scaled from the near values.
    object->GetTransform().SetLocalPosition(m_defaultPosition + Vec3(row.pos.x, row.pos.y, 0));
    object->GetTransform().SetLocalScale(m_defaultScale * row.scale);
  }
}

void MotionTesterApp::ShowModelPanel() { modelPanel->SetActive(!modelPanel->IsActiveSelf()); }

void MotionTesterApp::ShowPlayPanel() { playPanel->SetActive(!playPanel->IsActiveSelf()); }

void MotionTesterApp::Zoom() {
  if (m_models.empty()) return;
  // The exact comparison of floats holds because m_defaultScale is only set to these two literal
  // values.
  const bool isNear = m_defaultScale == Vec3(1, 1, 1);
  m_defaultScale = isNear ? Vec3(2.2f, 2.2f, 2.2f) : Vec3(1, 1, 1);
  // The new defaults also serve models loaded and rows played later; the lines below apply them at
  // once to the first model.
  m_defaultPosition = isNear ? Vec3(0, -650, 0) : Vec3(0, -150, 0);
  m_models.front()->GetTransform().SetLocalPosition(m_defaultPosition);
  m_models.front()->GetTransform().SetLocalScale(m_defaultScale);
}

void MotionTesterApp::OnShowAllUniformChange(bool isOn) {
  _isShowAllUniform = isOn;
  // Selecting the same character again rebuilds the uniform list and reloads the models for the
  // new mode.
  if (m_selectedCharacter) SelectCharacter(*m_selectedCharacter);
}

void MotionTesterApp::OnScroll(float value) {
  if (!m_modelBase) return;
  const Vec3 place = m_modelBase->GetTransform().LocalPosition();
  // Moves the common parent sideways, so the models keep their spacing: a value of 0.5 puts it at
  // x = -1000.
  m_modelBase->GetTransform().SetLocalPosition({value * -2000, place.y, place.z});
}

void MotionTesterApp::OnCustomModel(const std::string& text) {
  if (_isShowAllUniform) return;
  std::string name = text;
  // The prefix is added again when paths are built, so every occurrence is removed:
  // "live2d_live2d_mtn_19" becomes "mtn_19". Each search restarts at the beginning, as an erase
  // can join the text around it into a new prefix.
  for (size_t at = name.find(MODEL_PREFIX); at != std::string::npos; at = name.find(MODEL_PREFIX)) {
    name.erase(at, std::string_view(MODEL_PREFIX).size());
  }
  SelectUniform(name);
}

}  // namespace tunora
