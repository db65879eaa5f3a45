/*
 * Loads a page in one task and shows it as game objects. LoadURL starts Load, which fetches the
 * HTML, builds an HtmlPage, fetches what that page lacks and builds it again; ShowPage then makes
 * one child of the scroll content per item, and one signal reports the outcome. Clicks go back
 * through m_page to find a link, so m_page must match what is on screen.
 */
#include "engine/web/web_view.h"

#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

constexpr double TIMEOUT_SECONDS = 30;
/// A style sheet may name pictures and further sheets; this is how deep that is followed.
constexpr int MAX_FETCH_ROUNDS = 3;
constexpr Vec2 TOP_LEFT{0, 1};

/// "https://host:port"
std::string_view SiteOf(std::string_view url) { return url.substr(0, url.find_first_of("/?#", url.find("//") + 2)); }

Ref<Graphic> AddGraphic(GameObject& object, const HtmlPage::Item& item) {
  if (const auto* word = std::get_if<HtmlPage::Word>(&item.content)) {
    const auto text = object.AddComponent<Text>();
    text->SetText(word->text);
    text->Settings() = word->settings;
    return text;
  }
  if (const auto* picture = std::get_if<Shared<Texture>>(&item.content)) {
    const auto image = object.AddComponent<RawImage>();
    image->SetTexture(*picture);
    return image;
  }
  return object.AddComponent<Image>();
}

}  // namespace

DESCRIBE(WebView) {
  REQUIRED_FIELD("scroll", m_scroll);
  FIELD("error_text", m_errorText);
}

void WebView::LoadURL(const std::string& url) {
  // The old task has to stop first, as both would write to m_transfer and m_page.
  m_load.Stop();
  m_isLoading = true;
  m_load = StartGlobalTask(Load(url));
}

void WebView::SetVisibility(bool isVisible) { m_scroll->SetActive(isVisible); }

void WebView::OnDestroy() {
  if (m_transfer) m_transfer->Abort();
}

Until WebView::Fetch(const std::string& url) {
  if (m_transfer) m_transfer->Abort();
  m_transfer = HttpTransfer::Send({.url = url, .timeoutSeconds = TIMEOUT_SECONDS, .followRedirects = true});
  // The condition holds its own copy of the transfer, so it does not depend on m_transfer, which
  // the next fetch replaces.
  return {[transfer = *m_transfer] { return transfer.IsDone(); }};
}

// The address is taken by value, since the task outlives the call that started it.
Task WebView::Load(std::string url) {
  co_await Fetch(url);
  const HttpResponse response = m_transfer->Response();
  const bool hasFailed = response.IsNetworkError() || response.IsHttpError();
  const std::string html = hasFailed ? "<br><br><center>" + m_errorText : response.Text();
  // After redirects this is the final address, the one that relative links and files must resolve
  // against.
  m_url = hasFailed ? url : response.url;

  HtmlPage::Files files;
  Build(html, files);
  // If the page names a sheet and the sheet names a picture, the first round fetches the sheet,
  // the rebuilt page then lacks the picture, and the second round fetches that.
  for (int round = 0; round < MAX_FETCH_ROUNDS && !m_page->MissingFiles().empty(); ++round) {
    for (const std::string& file : m_page->MissingFiles()) {
      co_await Fetch(file);
      // The body of an error reply must not pass for a style sheet or picture. The empty entry
      // also keeps the file from being listed as missing again.
      files[file] = m_transfer->Response().IsHttpError() ? Bytes() : m_transfer->Response().body;
    }
    Build(html, files);
  }
  ShowPage();

  m_isLoading = false;
  if (!hasFailed) co_return m_onLoaded.Emit();
  if (response.IsNetworkError()) co_return m_onError.Emit(response.error);
  m_onHttpError.Emit(std::to_string(response.status));
}

void WebView::Build(const std::string& html, const HtmlPage::Files& files) {
  m_page = std::make_unique<HtmlPage>(html, m_url, files, m_scroll->Viewport().Size());
}

void WebView::ShowPage() {
  Transform& content = *m_scroll->Content();
  content.Owner().DestroyChildren();
  content.SetSizeDelta({content.SizeDelta().x, m_page->Height()});
  content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
  m_scroll->StopMovement();

  for (const HtmlPage::Item& item : m_page->Items()) {
    const Ref<GameObject> object = GameObject::Create("Item", content.GetObject());
    Transform& transform = object->GetTransform();
    transform.SetAnchors(TOP_LEFT, TOP_LEFT);
    transform.SetPivot(TOP_LEFT);
    // Page y runs down and transform y runs up: an item 120 below the top sits at -120.
    transform.SetAnchoredPosition({item.area.min.x, -item.area.min.y});
    transform.SetSizeDelta(item.area.size);
    const Ref<Graphic> graphic = AddGraphic(*object, item);
    graphic->SetColor(item.color);
    graphic->SetRaycastTarget(true);
  }
}

void WebView::OnPointerClick(const PointerEvent& event) {
  // During a load Build may already have replaced m_page while the old items are still on screen.
  if (!m_page || m_isLoading) return;
  const Transform& content = *m_scroll->Content();
  // A tap 30 right of and 50 below the corner gives (30, -50), and the page is asked about (30,
  // 50).
  const Vec2 fromCorner = ScreenToLocal(content, event.position) - content.GetRect().PointAt(TOP_LEFT);
  const std::string link = m_page->LinkAt({fromCorner.x, -fromCorner.y});
  if (link.empty()) return;
  if (SiteOf(link) == SiteOf(m_url)) return LoadURL(link);
  m_onMessage.Emit(link);
}

}  // namespace engine
