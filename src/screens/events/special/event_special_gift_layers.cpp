/*
 * Loads an event's gift pictures and shows as many of them as a character's level calls for, as a
 * pile of ten-gift layers or as single gifts. Both piles work in the same order: SyncPreset
 * collects the sprites in one map keyed by picture number, Preset hands them to the images, and
 * UpdateLevel then only switches images on and off. UpdateLevel loads nothing, so an image shown
 * before Preset still has its template's picture.
 */
#include "screens/events/special/event_special_gift_layers.h"

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "foundation/async/answer.h"
#include "records/event/event_master_dto.h"
#include "scenes/view/asset_answer.h"

namespace tunora {
namespace {

Shared<Sprite> SpriteOf(const GiftSprites& sprites, const std::string& number) {
  const auto found = sprites.find(number);
  return found == sprites.end() ? nullptr : found->second;
}

void Show(const Ref<Image>& image, bool isShown) {
  if (image) image->GetObject()->SetActive(isShown);
}

}  // namespace

DESCRIBE(EventSpecialGiftLayer) { FIELDS(m_imageCode, m_packImageCode, m_images, m_packImage); }
DESCRIBE(EventSpecialGiftLayers) { REQUIRED_FIELDS(m_presentImageNumbers, m_eventSpecialGiftLayer); }
DESCRIBE(EventSpecialSimpleGiftLayers) { REQUIRED_FIELDS(m_GiftElements); }

// The arguments are taken by value and the map is shared, so all of them outlive the waits between
// loads.
Task LoadGiftSprites(Ref<BaseView> view, Shared<EventMasterDTO> eventMaster, std::vector<std::string> numbers,
                     Shared<GiftSprites> sprites) {
  for (const std::string& number : numbers) {
    if (number.empty() || sprites->contains(number)) continue;
    // A failed load is stored as null, which still counts as contained: a number that is listed
    // twice is not asked for again.
    const auto sprite = co_await AssetAnswer<Sprite>(*view->AssetsBinder(),
                                                     eventMaster->GetCharacterDetailEventGiftTextureName(number));
    (*sprites)[number] = sprite ? *sprite : nullptr;
  }
}

// ---- One layer

void EventSpecialGiftLayer::Preset(const GiftSprites& sprites) {
  // Images beyond the end of m_imageCode have their sprite cleared, so a template's placeholder
  // does not stay.
  for (size_t i = 0; i < m_images.size(); ++i) {
    if (m_images[i]) m_images[i]->SetSprite(i < m_imageCode.size() ? SpriteOf(sprites, m_imageCode[i]) : nullptr);
  }
  if (m_packImage) m_packImage->SetSprite(SpriteOf(sprites, m_packImageCode));
}

void EventSpecialGiftLayer::OffAll() {
  for (const auto& image : m_images) Show(image, false);
  Show(m_packImage, false);
}

void EventSpecialGiftLayer::Setup(int count) {
  OffAll();
  if (count < 1 || count > 10) return;
  // With five slots, a count of 5 shows five gifts and a count of 6 shows the pack alone.
  if (std::ssize(m_images) < count) return Show(m_packImage, true);
  for (int i = 0; i < count; ++i) Show(m_images[i], true);
}

// ---- The full pile

Task EventSpecialGiftLayers::SyncPreset(Shared<EventMasterDTO> eventMaster) {
  const auto sprites = MakeShared<GiftSprites>();
  co_await LoadGiftSprites(this, eventMaster, m_presentImageNumbers, sprites);
  Preset(*sprites);
}

void EventSpecialGiftLayers::Preset(const GiftSprites& sprites) {
  for (const auto& layer : m_eventSpecialGiftLayer) layer->Preset(sprites);
}

void EventSpecialGiftLayers::UpdateLevel(int level) {
  const int shown = std::min(level, 100);
  for (int k = 0; k < LAYERS && k < std::ssize(m_eventSpecialGiftLayer); ++k) {
    // A layer that is passed gets 10, the current one the remainder, and later ones zero or less,
    // which Setup leaves hidden. Level 23 gives 10, 10, 3, then -7 and so on; level 20 gives 10,
    // 10, 0.
    const int count = shown > 10 * k + 9 ? 10 : shown - 10 * k;
    m_eventSpecialGiftLayer[k]->Setup(count);
  }
}

// ---- The simple pile

Task EventSpecialSimpleGiftLayers::SyncPreset(Shared<EventMasterDTO> eventMaster) {
  std::vector<std::string> numbers;
  for (const auto& element : m_GiftElements) numbers.push_back(element.m_ImageNumber);
  const auto sprites = MakeShared<GiftSprites>();
  co_await LoadGiftSprites(this, eventMaster, numbers, sprites);
  Preset(*sprites);
}

void EventSpecialSimpleGiftLayers::Preset(const GiftSprites& sprites) {
  for (const auto& element : m_GiftElements) {
    if (element.m_ReleaseImage) element.m_ReleaseImage->SetSprite(SpriteOf(sprites, element.m_ImageNumber));
  }
}

void EventSpecialSimpleGiftLayers::UpdateLevel(int level) {
  for (const auto& element : m_GiftElements) Show(element.m_ReleaseImage, false);
  // A gift appears one level before its release number: with m_ReleaseLevel 5 it is shown from
  // level 4.
  for (const auto& element : m_GiftElements) Show(element.m_ReleaseImage, level + 1 >= element.m_ReleaseLevel);
}

}  // namespace tunora
