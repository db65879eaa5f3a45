/*
 * Draws an integer with image glyphs, laid out from right to left. SetData makes the glyphs,
 * hidden, and has to come before SetNumber, which hides them all, then shows and places those the
 * number uses and shifts the row for left alignment. SetNumberCountUp repeats SetNumber frame by
 * frame up to the target.
 */
#include "scenes/indicators/number_font.h"

#include "engine/core/frame_loop.h"

namespace tunora {
namespace {

constexpr Vec2 SHADOW_OFFSET{2, -4};

}  // namespace

DESCRIBE(NumberFont) {
  REQUIRED_FIELDS(m_NumberTex);
  FIELDS(m_ObjName, m_PlusTex, m_CommaTex, m_SlashTex);
}

void NumberFont::SetData(int digitCount, const Color& color, bool shadow, int commaNum, bool plus, bool slash,
                         Align align) {
  ClearNumber();
  m_CommaNum = commaNum;
  m_align = align;
  for (int place = 0; place < digitCount; ++place) {
    m_digits.push_back(CreateGlyph(color, shadow));
    // Seven digits in groups of three get commas at places 3 and 6, which SetNumber finds again as
    // place / m_CommaNum - 1, that is 0 and 1.
    if (place > 0 && commaNum > 0 && place % commaNum == 0) m_commas.push_back(CreateGlyph(color, shadow));
  }
  if (plus) m_plus = CreateGlyph(color, shadow);
  if (slash) m_slash = CreateGlyph(color, shadow);
}

void NumberFont::ClearNumber() {
  Owner().DestroyChildren();
  m_digits.clear();
  m_commas.clear();
  // An empty top tells SetNumber that there is no such glyph.
  m_plus = {};
  m_slash = {};
}

NumberFont::Glyph NumberFont::CreateGlyph(const Color& color, bool shadow) {
  const auto create = [&](const Ref<GameObject>& parent) {
    const Ref<GameObject> object = GameObject::Create(m_ObjName, parent);
    object->SetLayer(Owner().Layer());
    const Ref<Image> image = object->AddComponent<Image>();
    image->SetRaycastTarget(false);
    return image;
  };
  const Ref<Image> top = create(GetObject());
  const Ref<Image> face = shadow ? create(top->GetObject()) : top;
  // Place moves the top by SHADOW_OFFSET, and this takes it back for the face, which lands at (x,
  // 0) with its shadow at (x + 2, -4).
  if (shadow) face->GetTransform().SetLocalPosition(-SHADOW_OFFSET);
  face->SetColor(color);
  top->SetActive(false);
  return {top, face};
}

float NumberFont::Show(const Glyph& glyph, const Shared<Sprite>& sprite) {
  for (const Ref<Image>& image : {glyph.top, glyph.face}) {
    image->SetSprite(sprite);
    image->SetNativeSize();
  }
  glyph.top->SetActive(true);
  return glyph.face->GetTransform().Size().x;
}

void NumberFont::Place(const Glyph& glyph, float x) {
  glyph.top->GetTransform().SetLocalPosition(Vec2(x, 0) + (glyph.top == glyph.face ? Vec2(0) : SHADOW_OFFSET));
}

void NumberFont::SetNumber(int number, int space, float commaCorrection) {
  // Clears what a longer number left behind. SetAlignment also relies on it, as it shifts only the
  // active glyphs.
  for (const Ref<GameObject>& glyph : Owner().Children()) glyph->SetActive(false);
  float x = 0;
  // x runs leftwards from 0: a glyph 20.6 wide with a space of 1 moves it by 21.
  const auto advance = [&](float width) { x -= static_cast<float>(space) + std::trunc(width); };
  const auto append = [&](const Glyph& glyph, const Shared<Sprite>& sprite) {
    Place(glyph, x);
    advance(Show(glyph, sprite));
  };

  int rest = std::max(number, 0);
  // Place 0 runs even for 0, which so shows one digit; the others stop once nothing is left, so
  // there are no leading zeros and no comma before 999.
  for (int place = 0; place < std::ssize(m_digits) && (place == 0 || rest > 0); ++place, rest /= 10) {
    if (place > 0 && m_CommaNum > 0 && place % m_CommaNum == 0) {
      const Glyph& comma = m_commas[place / m_CommaNum - 1];
      const float width = Show(comma, m_CommaTex);
      Place(comma, x + width + commaCorrection);
      advance(width);
    }
    append(m_digits[place], m_NumberTex.at(rest % 10));
  }
  if (m_plus.top) append(m_plus, m_PlusTex);
  if (m_slash.top) append(m_slash, m_SlashTex);
  // x is zero or less after a row of positive widths, so -x is the row's width, and Left moves the
  // row right by it.
  SetAlignment(-x);
}

void NumberFont::SetAlignment(float width) {
  if (m_align == Align::Right) return;
  for (const Ref<GameObject>& glyph : Owner().Children()) {
    if (!glyph->IsActiveSelf()) continue;
    Transform& place = glyph->GetTransform();
    place.SetLocalPosition(place.LocalPosition() + Vec3(width, 0, 0));
  }
}

void NumberFont::SetNumberCountUp(int target, int space, float commaCorrection, float seconds, Action<> callback) {
  // Otherwise an earlier count would go on writing over the new number.
  m_countUp.Stop();
  if (seconds != 0) {
    m_countUp = StartTask(CountUp(target, space, commaCorrection, seconds, std::move(callback)));
    return;
  }
  SetNumber(target, space, commaCorrection);
  if (callback) callback();
}

Task NumberFont::CountUp(int target, int space, float commaCorrection, float seconds, Action<> callback) {
  // At least one step, because the loop divides by it.
  const int steps = std::max(1, static_cast<int>(seconds / FrameLoop::FIXED_STEP));
  for (int step = 0; step <= steps; ++step) {
    // The division drops the remainder: 100 in 30 steps rises by 3 to 90, and the SetNumber after
    // the loop closes the gap.
    SetNumber(target / steps * step, space, commaCorrection);
    co_await NextFrame{};
  }
  SetNumber(target, space, commaCorrection);
  if (callback) callback();
}

}  // namespace tunora
