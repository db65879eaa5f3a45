/*
 * Fills a sliding page with tips drawn by weight and turns it while nobody touches it. SetUp lays
 * out the pages, puts the drawn pictures on them and lets OnUpdate run its countdown. The end of a
 * slide or of a touch restarts that countdown.
 */
#include "scenes/tips/tips_list.h"

#include "engine/core/time.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/utils.h"
#include "proxies/user/user_proxy.h"
#include "records/system/tips_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"

namespace tunora {
namespace {

constexpr int RANK_WITHOUT_USER = 999;

}  // namespace

DESCRIBE(TipsList) { REQUIRED_FIELDS(m_ContentsPrefab, m_arrowsParent); }

void TipsList::SetUp(UserProxy& userProxy, int maxPage, bool isCanLoop, Action<int> onChangePage) {
  const Shared<LoginDTO>& login = userProxy.LoginInfo();
  SetUp(login && login->User() ? login->User()->Rank() : RANK_WITHOUT_USER, maxPage, isCanLoop,
        std::move(onChangePage));
}

void TipsList::SetUp(int userRank, int maxPage, bool isCanLoop, Action<int> onChangePage) {
  if (IsActiveSelf() || IsNullTipsMasters()) return;
  const auto onChange = Bind(this, [this, onChangePage = std::move(onChangePage)](int page) {
    // With three pages, -1 or 3 makes no sound, yet still goes to the caller's callback.
    if (page >= 0 && page < PageLength()) PlaySe(SE::COM_SLIDE);  // a wrap reports twice
    Utils::Call(onChangePage, page);
  });
  SetLayoutPatternA(Pages(maxPage, m_ContentsPrefab), isCanLoop, 0, onChange, m_arrowsParent);
  ShowPictures(Draw(userRank, maxPage));
  ResetTimer();
  m_isInitialized = true;
}

TipsList::Masters TipsList::Draw(int userRank, int count) const {
  std::vector<int> weights;
  // A tip above the user's rank gets weight 0 instead of being left out, so that the drawn indexes
  // still fit m_TipsMasters.
  for (const auto& tip : m_TipsMasters) weights.push_back(tip->Rank() <= userRank ? tip->Weight() : 0);
  Masters drawn;
  for (const int index : OrvexUtils::RandomIndexes(count, weights)) drawn.push_back(m_TipsMasters[index]);
  return drawn;
}

void TipsList::ShowPictures(const Masters& tips) {
  // This also keeps the modulo below from dividing by zero.
  if (tips.empty()) return;
  // Pages beyond the tips start over: three tips on five pages go 0, 1, 2, 0, 1, while two tips on
  // four go 1, 0, 1, 0.
  const size_t first = tips.size() == 2 ? 1 : 0;
  for (size_t page = 0; page < PageElements().size(); ++page) {
    const auto picture = AssetsBinder()->LoadAsset<Sprite>(tips[(first + page) % tips.size()]->FileName());
    const auto image = PageElements()[page]->GetComponent<Image>();
    image->SetSprite(picture);
    if (picture) image->SetColor({1, 1, 1, 1});
  }
}

void TipsList::OnMouseButtonUp() {
  Super::OnMouseButtonUp();
  ResetTimer();
}

void TipsList::OnSlideComplete() {
  Super::OnSlideComplete();
  // Otherwise the timer would stay at or below zero, and the next idle frame would slide again.
  ResetTimer();
}

void TipsList::OnUpdate() {
  if (!m_isInitialized) return;
  if (Input::TouchCount() > 0) {
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) OnMouseButtonDown();
    if (touch.IsOver()) OnMouseButtonUp();
  }
  // The countdown pauses here and keeps the time it has left.
  if (IsPressing() || IsSliding() || IsDragging()) return;
  m_autoSlideTimer -= Time::Delta();
  if (m_autoSlideTimer <= 0) RightSlide();
}

}  // namespace tunora
