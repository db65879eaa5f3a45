#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "presentation/chibi/chibi_chara_animation_holder.h"
#include "presentation/chibi/chibi_chara_attach_parts.h"
#include "presentation/chibi/chibi_chara_base_parts.h"

namespace tunora {

/// One chibi figure, as ChibiCharaManager builds it: four parts, and slots for rackets, their effects and props. Each
/// has an animator over the figure's one base controller, with its own clips in the place of the controller's; a state
/// ID is the index of a state there. See docs/chibi.md.
class ChibiCharaBase : public Component {
  COMPONENT(ChibiCharaBase, Component);

 public:
  // These number the figure's tables, and callers count through them.
  enum ChibiCharaBasePartsType : int {
    BASE_PARTS_HEAD,
    BASE_PARTS_FACE_ATTACH,
    BASE_PARTS_CAP,
    BASE_PARTS_BODY,
    BASE_PARTS_MAX,
  };
  /// Prop n (from 0) is in the slot PARTS_OBJECT_1 + n.
  enum ChibiCharaPartsType : int {
    PARTS_RACKET_L,
    PARTS_RACKET_R,
    PARTS_RACKET_L_EFFECT,
    PARTS_RACKET_R_EFFECT,
    PARTS_OBJECT_1,
    PARTS_OBJECT_20 = PARTS_OBJECT_1 + 19,
    PARTS_MAX,
  };
  enum ChibiCharaSize : int { SIZE_SMALL, SIZE_MIDDLE, SIZE_LARGE };

  /// A prop that a motion needs, and the point that it hangs from (see GetParentTransform).
  class ChibiCharaAttachData {
   public:
    ChibiCharaAttachData(const std::string& parent, std::string obj)
        : attachParentName(parent.empty() ? "all" : parent), attachObjectName(std::move(obj)) {}
    const std::string& AttachParentName() const { return attachParentName; }
    const std::string& AttachObjectName() const { return attachObjectName; }

   private:
    std::string attachParentName;
    std::string attachObjectName;
  };

  /// A motion with its props.
  class ChibiCharaAnimationData {
   public:
    explicit ChibiCharaAnimationData(std::string animName, std::vector<ChibiCharaAttachData> attachDataList = {})
        : animationName(std::move(animName)), animationAttachDataList(std::move(attachDataList)) {}
    const std::string& AnimationName() const { return animationName; }
    const std::vector<ChibiCharaAttachData>& GetAnimationAttachDatas() const { return animationAttachDataList; }

   private:
    std::string animationName;
    std::vector<ChibiCharaAttachData> animationAttachDataList;
  };
  using AnimationDatas = std::vector<ChibiCharaAnimationData>;
  using Part = Ref<ChibiCharaBaseParts>;

  int ChibiCharaCode() const { return m_ChibiCharaCode; }
  void SetChibiCharaCode(int code) { m_ChibiCharaCode = code; }
  const std::string& VoiceCode() const { return m_VoiceCode; }
  void SetVoiceCode(std::string code) { m_VoiceCode = std::move(code); }
  int CurrentFaceType() const { return m_CurrentFaceType; }
  void SetCurrentFaceType(int faceType) { m_CurrentFaceType = faceType; }
  /// A ChibiCharaSize; -1 before the set-up.
  int CharaHeight() const { return m_CharaHeight; }
  const AnimationDatas& ChibiCharaAnimationDataList() const { return m_AnimationDataList; }
  void SetChibiCharaAnimationDataList(AnimationDatas list) { m_AnimationDataList = std::move(list); }

  // ---- Structure

  /// Joins the parts. False without a head or a body; the other two may be none.
  bool UnitSetup(const Part& head, const Part& faceAttach, const Part& cap, const Part& body, int size);
  Part PartOf(ChibiCharaBasePartsType type) const { return m_parts.at(type).part; }
  Part HeadObject() const { return PartOf(BASE_PARTS_HEAD); }
  Part FaceAttachObject() const { return PartOf(BASE_PARTS_FACE_ATTACH); }
  Part CapObject() const { return PartOf(BASE_PARTS_CAP); }
  Part BodyObject() const { return PartOf(BASE_PARTS_BODY); }
  Ref<Animator> BodyAnimator() const { return m_parts[BASE_PARTS_BODY].animator; }

  Ref<GameObject> AddRacket(const Ref<GameObject>& racket, bool left);
  Ref<GameObject> AddAttach(const Ref<GameObject>& attach, int type, const Ref<GameObject>& parent);
  Ref<GameObject> AddAttach(const Ref<GameObject>& attach, int type, const std::string& parentName);
  Ref<GameObject> GetAttachPartsObject(int type) const { return m_slots.at(type).object; }
  Ref<Animator> AttachPartsAnimator(int type) const { return m_slots.at(type).animator; }
  /// The slot numbers of the objects that have an animator, by name.
  const std::map<std::string, int>& AttachPartsAnimatorDict() const { return m_slotNumbers; }
  /// Of the slots that are filled, in order.
  std::vector<Ref<GameObject>> AttachObjects() const;
  /// The props of every animation entry whose name occurs in the given one.
  std::vector<std::string> GetAnimationAttachObjectName(const std::string& animationName) const;

  /// By the first of "head", "attach_l", "attach_r", "all", "root" and "kage" that the name contains; else none.
  Ref<GameObject> GetParentTransform(std::string_view parentName) const;
  Ref<GameObject> GetAttachParent_Face() const;
  Ref<GameObject> GetAttachParent_Head() const;
  Ref<GameObject> GetAttachParent_ArmL() const;
  Ref<GameObject> GetAttachParent_ArmR() const;
  Ref<GameObject> GetAttachParent_All() const;
  Ref<GameObject> GetAttachParent_Root() const;
  Ref<GameObject> GetAttachParent_Shadow() const;
  Ref<GameObject> GetAttachParent_Waist() const;
  static std::vector<Ref<GameObject>> GetAllChildren(const GameObject& obj);

  /// A second figure with the same parts and clips, and no pending callback.
  Ref<ChibiCharaBase> Clone(const Ref<GameObject>& parent = nullptr) const;

  // ---- Clips. They are registered under the name of a part's or slot's object, and then installed at state IDs.

  void SetBaseAnimatorController(Shared<AnimatorController> controller) { m_BaseController = std::move(controller); }
  void RegistrationAnimationClips(const std::string& partsName, const AnimationClips& animationClips);
  /// Null when nothing is registered under that name.
  const ChibiCharaAnimationHolder* GetAnimationHolder(const std::string& partsName) const;
  bool CheckRegistrationAnimationClip(const std::string& partsName, const std::string& assetName) const;
  void RemoveRegistrationAnimationClip(const std::string& partsName, const std::string& assetName);
  /// Three clips (start, loop, end) for each part: clip n of a part is at part * 3 + n.
  AnimationClips GetAnimationClips(const std::vector<std::string>& animationNames) const;
  /// The name of the body's clip in that state, or "".
  std::string GetClipName2State(const std::string& state) const;
  /// In seconds, of a clip that was installed on the body.
  std::optional<float> GetClipLength(const std::string& clipName) const;

  /// Clip i goes to state i.
  void SetupAnimationClips(const Ref<GameObject>& targetObject, ChibiCharaBasePartsType partsType,
                           const AnimationClips& animationClips);
  void SetupAnimationClip(const Ref<GameObject>& targetObject, ChibiCharaBasePartsType partsType, int stateID,
                          const Shared<AnimationClip>& clip);
  /// Nothing changes when the part has no clip of that name.
  void SetupAnimationClip(const Ref<GameObject>& targetObject, ChibiCharaBasePartsType partsType, int stateID,
                          const std::string& motionName);
  /// Installs all that is registered for the slot's object. It is hidden in the states that get no clip.
  void SetupAttachAnimationClips(const Ref<GameObject>& targetObject, int attachType);
  void SetupAttachAnimationClip(int attachType, int stateID, const Shared<AnimationClip>& clip);
  /// By the name of a clip registered for the slot's object; one that it lacks leaves the slot hidden in that state.
  void SetupAttachAnimationClip(int attachType, int stateID, const std::string& clipName);
  /// On every part and slot; one that has no clip of that name plays nothing in the state.
  void UpdateAnimationClip(int stateIndex, const std::string& animationName);
  void UpdateAnimationClip(ChibiCharaBasePartsType partsType, int stateIndex, const std::string& animationName);
  void UpdateAttachAnimationClip(int stateIndex, const std::string& animationName);
  /// Puts the props away, and switches to the clip of the lower-cased name.
  void ChangeAnimation(int animationID, const std::string& animationName);
  /// The clip of that name at the state, on the parts and slots that have one registered.
  void SwitchAnimation(int animationID, const std::string& animationName);

  // ---- Playing. Show the figure first: hidden parts do not play.

  /// `func` runs once, when the action starts (`startAction`) or ends; the next play drops it. Bind it.
  void PlayAnimation(const std::string& state, float startTime = 0, bool startAction = false, Action<> func = {});
  /// The same from a clean pose, a frame later; `callback` runs when the play has begun.
  void PlayViewerAnimation(const std::string& state, bool startAction, Action<> func, Action<> callback);
  void PauseAnimation() { SetSpeed(0); }
  void ResumeAnimation() { SetSpeed(1); }
  void StopAnimation();
  void SetParameters_Int(const std::string& param, int value);
  void SetParameters_Float(const std::string& param, float value);
  void SetParameters_Trigger(const std::string& param);
  void ResetParameters_Trigger(const std::string& param);
  void ResetPartsFlipStatus();
  /// Shows the rackets and effects that the state has clips for and puts the props away; with a time, plays them too.
  void CheckAttachActivate(const std::string& state, float startTime);
  void CheckAttachActivate(const std::string& state);

  const Action<>& ActionStartFunc() const { return m_ActionStartFunc; }
  void SetActionStartFunc(Action<> func) { m_ActionStartFunc = std::move(func); }
  const Action<>& ActionEndFunc() const { return m_ActionEndFunc; }
  void SetActionEndFunc(Action<> func) { m_ActionEndFunc = std::move(func); }

  static void PlayAnimator(const Ref<Animator>& animator, const std::string& state) {
    SetupAnimator(animator, state, 0);
  }
  static void StopAnimator(const Ref<Animator>& animator);
  static void SetupAnimator(const Ref<Animator>& animator, const std::string& state, float startTime);
  static Task Waiter(Action<> callback);

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct AnimatedPart {
    Part part;
    Ref<Animator> animator;
  };
  struct Slot {
    Ref<GameObject> object;
    /// Props have one; rackets and their effects are shown and hidden whole.
    Ref<ChibiCharaAttachParts> attachParts;
    Ref<Animator> animator;
  };
  /// Whether a racket or an effect is shown, by state.
  using AttachActivateState = std::map<std::string, bool>;

  Ref<GameObject> FindPoint(ChibiCharaBasePartsType type, std::string_view path) const;
  void ChangeHeight(int size);
  void WatchBody();
  Shared<AnimationClip> FindClip(const GameObject& owner, const std::string& name) const;
  Ref<Animator> TakeAnimator(GameObject& object) const;
  Shared<AnimationClip> DummyClip();
  void PlayParts(const std::string& state, float startTime);
  void SetPendingAction(bool startAction, Action<> func);
  bool ShowRacketFor(int type, const std::string& state);
  void SleepProps();
  void SetSpeed(float speed);
  std::vector<Ref<Animator>> AnimatorsWithParameters() const;

  int m_ChibiCharaCode = -1;
  std::string m_VoiceCode;
  int m_CurrentFaceType = 1;
  int m_CharaHeight = -1;
  std::array<AnimatedPart, BASE_PARTS_MAX> m_parts;
  std::array<Slot, PARTS_MAX> m_slots;
  std::map<std::string, int> m_slotNumbers;
  std::vector<Ref<ConvertOrvex2D::PartDitector>> m_BonePartsList;

  Shared<AnimatorController> m_BaseController;
  Shared<AnimationClip> m_DummyAnimationClip;
  std::map<std::string, ChibiCharaAnimationHolder> m_ChibiCharaAnimationHolderDictionary;
  std::map<std::string, std::string> m_State2ClipName;
  std::map<std::string, float> m_AnimationClipLengthDictionary;
  std::map<std::string, AttachActivateState> m_AttachActivateState;
  AnimationDatas m_AnimationDataList;

  Action<> m_ActionStartFunc;
  Action<> m_ActionEndFunc;
  bool m_IsLastStateCheck = false;
};

/// A figure under the name that a template made for one character carries.
class chibi_0101_00 : public ChibiCharaBase {
  COMPONENT(chibi_0101_00, ChibiCharaBase);
};

}  // namespace tunora
