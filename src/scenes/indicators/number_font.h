#pragma once

#include "engine/graphics/image.h"

namespace tunora {

/// A number drawn with a sprite for each digit. In a layout: kit/number_font.
class NumberFont : public Component {
  COMPONENT(NumberFont, Component);

 public:
  /// Right grows leftwards from the origin.
  enum class Align { Right, Left };

  /// Makes the glyphs. `commaNum` is the digits in a group, or 0 for no commas.
  void SetData(int digitCount, const Color& color, bool shadow, int commaNum, bool plus, bool slash, Align align);
  void ClearNumber();
  /// A negative number shows as 0, and digits beyond the count are left out.
  void SetNumber(int number, int space, float commaCorrection);
  /// A count that is still running ends without its callback.
  void SetNumberCountUp(int target, int space, float commaCorrection, float seconds, Action<> callback = {});

 private:
  struct Glyph {
    /// The shadow, which holds the face, or the face itself.
    Ref<Image> top;
    Ref<Image> face;
  };

  Glyph CreateGlyph(const Color& color, bool shadow);
  /// Shows the glyph and returns its width.
  static float Show(const Glyph& glyph, const Shared<Sprite>& sprite);
  static void Place(const Glyph& glyph, float x);
  void SetAlignment(float width);
  Task CountUp(int target, int space, float commaCorrection, float seconds, Action<> callback);

  std::string m_ObjName = "Glyph";
  std::vector<Shared<Sprite>> m_NumberTex;
  Shared<Sprite> m_PlusTex;
  Shared<Sprite> m_CommaTex;
  Shared<Sprite> m_SlashTex;

  /// From the units up.
  std::vector<Glyph> m_digits;
  std::vector<Glyph> m_commas;
  Glyph m_plus;
  Glyph m_slash;
  int m_CommaNum = 0;
  Align m_align = Align::Right;
  TaskHandle m_countUp;
};

}  // namespace tunora
