#pragma once

#include "engine/core/component.h"
#include "scenes/tutorial/tutorial_guide.h"

namespace tunora {

class Musical;
class MusicalSceneManager;
class RhythmEndDTO;

/// Leads the tutorial's two plays, beside the play scene. The first is a lesson in segments, each of which opens with
/// a tip and may be tried again; the second is an ordinary play whose result goes through the tutorial's own request.
class MusicalTutorial : public Component {
  COMPONENT(MusicalTutorial, Component);

 public:
  /// The share of the song's volume at a time of the lesson: it dips where the song jumps.
  static float VolumeRatio(float playTime);

  Task Run();

 private:
  using Tips = TutorialGuide::Tips;

  /// In seconds of the song.
  struct Segment {
    Tips tip;
    float start;
    float end;
    /// From here on a mistake ends it at once.
    float midCheck;
  };

  Musical& Play() const;
  Task TeachLesson();
  Task IntroduceSecondPlay();
  Task PlaySegment(Segment segment);
  bool HasReached(float seconds) const;
  Until WaitForSongTime(float seconds) const;
  int Mistakes() const;
  void SkipTo(float seconds);
  Task ShowTutorialTips(Tips tip);
  Task CheckBgmVolume();
  Task FinishLesson();
  Task FinishSecondPlay();
  void CreateResultForTutorial(const Shared<RhythmEndDTO>& answer);

  Ref<MusicalSceneManager> m_scene;
};

}  // namespace tunora
