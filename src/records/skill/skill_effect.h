#pragma once

namespace tunora {

enum class SkillEffectTypes {
  Invalid,
  ScoreBonusAll,
  ScoreBonusSSS,
  ScoreBonusSSSandGREAT,
  ScoreUpSSS,
  ScoreUpSSSandGREAT,
  ScoreUpAll,
  ComboBonus1,
  ComboBonus2,
  TensionDownCut,
  TensionUpSSS,
  TensionUpCombo,
  TimingSupportGREAT,
  TimingSupportGREATandGOOD,
  TimingSupportGREATandGOODandBAD,
  ComboSupportBAD,
  ComboSupportBADandMISS,
  SSSSupportSide,
  SSSSupportCenter,
  SSSSupportAll,
};

/// What a skill or a special skill does during a play.
class ISkillEffect {
 public:
  virtual ~ISkillEffect() = default;

  /// How long the effect lasts, in seconds.
  virtual float TargetTime() const = 0;
  virtual int TargetCombo() const = 0;
  virtual SkillEffectTypes EffectType() const = 0;
  virtual int EffectValue() const = 0;
  virtual float EffectRate() const = 0;
  virtual bool IsValid() const = 0;
  virtual bool IsSpecial() const = 0;

 protected:
  static float FromPermyriad(int rate) { return static_cast<float>(rate) / 10000.0f; }
};

}  // namespace tunora
