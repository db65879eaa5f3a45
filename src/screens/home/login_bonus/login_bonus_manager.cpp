/*
 * Turns the login bonus list into a queue of pages and plays it through. Init adds an entry for
 * each bonus, holding its background and a function that shows its page. ShowPages then takes the
 * entries in order: ShowNextPage swaps the pages, and RunPage plays the animation and waits for a
 * tap. After the last entry it raises MoveHome.
 */
#include "screens/home/login_bonus/login_bonus_manager.h"

#include "engine/animation/tweens.h"
#include "engine/widgets/button.h"
#include "foundation/async/signal_answer.h"
#include "records/birthday/birthday_character_dto.h"
#include "records/login_bonus/login_bonus_list_dto.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

constexpr float OPENING_SECONDS = 1;

}  // namespace

DESCRIBE(LoginBonusManager) {
  REQUIRED_FIELDS(m_Normal, m_StartDash, m_Special, m_Comeback, m_BirthdayNormal, m_BirthdayGorgeous, m_FadeImage,
                  m_Touch, m_TapToNext, m_Background, m_BirthdayDotBg);
  FIELDS(m_Stand, m_RibbonSeal);
  ACTIONS(OnClickSkipAnimation);
}

// The order of these blocks is the order on screen: comeback, normal, start dash, birthdays,
// special.
void LoginBonusManager::Init(const Shared<LoginBonusListDTO>& list) {
  if (const auto sheet = list->Comeback()) {
    m_Comeback->SetUp(*sheet);
    m_pages.push_back({sheet->TextureFile(), [this] { return m_Comeback->Show(); }});
  }
  if (const auto sheet = list->Normal()) {
    m_Normal->SetUp(*sheet, list->TotalLoginBonus(), list->TotalLoginDays());
    m_pages.push_back({sheet->TextureFile(), [this] { return m_Normal->Show(); }});
  }
  if (const auto sheet = list->StartDash()) {
    m_StartDash->SetUp(*sheet);
    m_pages.push_back({sheet->TextureFile(), [this] { return m_StartDash->Show(); }});
  }
  if (const auto birthdays = list->BirthdayLoginBonus()) {
    for (const auto& character : birthdays->Characters()) AddBirthday(character);
  }
  for (const auto& sheet : list->Special()) {
    // One page serves all the special sheets, so they are queued on it in the same order as their
    // entries in m_pages.
    m_Special->SetUp(sheet);
    m_pages.push_back({sheet->TextureFile(), [this] { return m_Special->Show(); }});
  }
}

void LoginBonusManager::AddBirthday(const Shared<BirthdayCharacterDTO>& character) {
  const bool isGorgeous = character->IsBirthdayStory();
  const Ref<BirthdayLoginBonusPage> page =
      isGorgeous ? Ref<BirthdayLoginBonusPage>(m_BirthdayGorgeous) : m_BirthdayNormal;
  // A school that is not in m_RibbonSeal yields no seal, and the page is set up without one.
  const auto seal = std::ranges::find(m_RibbonSeal, character->SchoolType(), &RibbonAndSeal::m_SchoolType);
  page->SetUp(character, seal == m_RibbonSeal.end() ? std::nullopt : std::optional(seal->m_RibbonSeal));
  page->AddSprites(AssetsBinder()->LoadAsset<Sprite>(character->DateTexture()),
                   AssetsBinder()->LoadAsset<Sprite>(character->NameTexture()));
  m_pages.push_back({character->BgTexture(), [=, this] {
                       // ShowNextPage turns the dotted background off before it calls this, so
                       // only gorgeous birthdays end up with it.
                       m_BirthdayDotBg->SetActive(isGorgeous);
                       return page->Show();
                     }});
}

void LoginBonusManager::OnStart() { StartTask(ShowPages()); }

void LoginBonusManager::ShowNextPage() {
  const Page& page = m_pages.at(m_PageCount++);
  m_BirthdayDotBg->SetActive(false);
  m_TapToNext->SetActive(false);
  if (!page.background.empty()) m_Background->SetSprite(AssetsBinder()->LoadAsset<Sprite>(page.background));
  // The old page is hidden before the new one is shown, because both can be the same object: a
  // birthday or special page moves on to its next entry in Hide.
  if (m_LoginBonusPage) m_LoginBonusPage->Hide();
  m_LoginBonusPage = page.show();
}

Task LoginBonusManager::ShowPages() {
  ShowNextPage();
  co_await Tweens::Fade(m_FadeImage, 0, OPENING_SECONDS);
  m_FadeImage->SetActive(false);
  co_await RunPage();
  while (m_PageCount < m_pages.size()) {
    // The screen is faded out before the swap, so the change of page is not seen.
    if (!co_await RequestFadeOut()) co_return;
    ShowNextPage();
    co_await RunPage();
  }
  DispatchViewEvent(LoginBonusEvent::MoveHome);
}

Task LoginBonusManager::RunPage() {
  if (!co_await RequestUnloadUnusedAssets()) co_return;
  m_LoginBonusPage->PlayScriptLive2d();
  // The count has already moved on, so it is 1 for the first page, which ShowPages uncovers with
  // m_FadeImage instead.
  if (m_PageCount > 1 && !co_await RequestFadeIn()) co_return;
  m_LoginAnimation = StartTask(m_LoginBonusPage->LoginBonusAnimation());
  // A tap on the screen skips what is left of the animation; once it has ended, a tap there or on the prompt goes on.
  co_await Until{[this] { return !m_LoginBonusPage->InAnimation(); }};
  // Listening starts only after the animation, so the taps that skipped it are not what this waits
  // for.
  const Answer<size_t> next = FirstEmit({&m_Touch->OnClick(), &m_TapToNext->GetComponent<Button>()->OnClick()});
  m_TapToNext->SetActive(true);
  if (!co_await next) co_return;
  PlaySe(SE::COM_OK);
  StopVoice();
}

void LoginBonusManager::OnClickSkipAnimation() {
  if (!m_LoginBonusPage->InAnimation()) return;
  // The task is stopped first, or it would go on to its next step after the skip. It then never
  // clears m_InAnimation itself, so a page's SkipAnimation has to do that or RunPage waits
  // forever.
  m_LoginAnimation.Stop();
  m_LoginBonusPage->SkipAnimation();
}

}  // namespace tunora
