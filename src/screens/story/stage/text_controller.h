#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tunora {

/// Shows one text of a scripted scene on the label of its object: each letter carries its own copy of the style tags
/// around it, so that any number of letters can be shown; letters appear one by one (typewriter) or at once; rubies
/// stand over runs of letters; two characters that the scene fonts lack are drawn as small pictures.
class TextController : public engine::Component {
  COMPONENT(TextController, engine::Component);

 public:
  struct RubyPos {
    int start = 0;
    int end = 0;
    std::string ruby;
  };

  static constexpr float intervalForCharacterDisplay = 0.05f;  // seconds a letter

  /// Replaces the text shown.
  void Prepare(const std::string& value, bool isTypeWriter);
  /// The game time is past the end of the reveal.
  bool IsCompleteDisplayText() const;
  const std::string& GetOriginalText() const { return finishText; }
  const std::vector<std::string>& Letters() const { return letters; }
  const std::vector<RubyPos>& RubyRuns() const { return _rubyPosList; }
  const std::vector<RubyPos>& GlyphRuns() const { return _spritePosList; }
  const std::vector<Ref<engine::GameObject>>& RubyChildren() const { return _rubyChildren; }
  const std::vector<Ref<engine::GameObject>>& SpriteChildren() const { return _spriteChildren; }

  void PlaceRuby(float x, float y, float w, float h, const std::string& text);
  void PlaceSprite(float x, float y, float w, float h, const std::string& filename);
  /// Where the letter at `index` of the prepared text begins, from the label's centre.
  engine::Vec2 GetSpriteStart(engine::Text& text, int index, engine::Vec2 offset) const;
  /// The picture that stands for the first character of `replaceChara` in that font, or "".
  std::string GetCharaReplaceResourceName(std::string_view replaceChara, const std::string& fontName) const;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ClearChildren();
  void Reveal();
  void PlaceRubiesAndGlyphs();
  void ShowAll();
  Ref<engine::GameObject> MakeChild(const char* templatePath, const std::string& name, float x, float y, float w,
                                    float h);

  Ref<engine::Text> _uiText;
  std::vector<Ref<engine::GameObject>> _rubyChildren;
  std::vector<RubyPos> _rubyPosList;
  std::vector<RubyPos> _spritePosList;
  std::vector<Ref<engine::GameObject>> _spriteChildren;
  std::string finishText;
  float timeUntilDisplay = 0;
  double timeElapsed = 1;
  int lastUpdateCharacter = -1;
  bool taskActive = false;
  std::string m_fontName;
  std::vector<std::string> letters;
  /// The code point count before each letter's unit, for lay-out look-ups of unstyled letters.
  std::vector<int> m_letterChars;
};

/// The flashing "next" mark of a text box: shown while the script waits for a tap and every text beside it is whole.
class TextEndArrow : public engine::Component {
  COMPONENT(TextEndArrow, engine::Component);

 public:
  bool IsTextFullyShown() const;
  void RestartImageTween();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<engine::Image> image;
  engine::Tween tween;
  bool m_lastInputState = false;
};

/// Marks the line of a text box as narration; the top menu hides its auto indicator meanwhile.
class TextNarration : public engine::Component {
  COMPONENT(TextNarration, engine::Component);

 public:
  bool isNarration = false;
};

}  // namespace tunora
