/*
 * Turns HTML into a flat list of boxes, words and pictures by letting litehtml parse, lay out and
 * paint the page once, all within the constructor of Container. The library calls back into
 * Container for fonts, files and drawing; the drawing calls append to items as they come, and
 * FileAt notes the addresses it has no bytes for. Later the document serves only Height and
 * LinkAt, so new files take a new HtmlPage.
 */
#include "engine/web/html_page.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr int DEFAULT_FONT_SIZE = 20;
constexpr int BOLD_WEIGHT = 600;

/// The library has no default styles of its own.
constexpr char BASE_STYLES[] = R"(
  html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, form,
  header, footer, main, nav, section, article { display: block }
  head, script, style, title, meta, link { display: none }
  body { margin: 8px }  p, ul, ol, dl, pre, blockquote { margin: 1em 0 }
  h1 { font-size: 2em }  h2 { font-size: 1.5em }  h3 { font-size: 1.17em }
  h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 }  h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
  i, em { font-style: italic }  u, a { text-decoration: underline }  a { color: #00e }  center { text-align: center }
  ul, ol { padding-left: 32px }  li { display: list-item }  ul { list-style-type: disc }  ol { list-style-type: decimal }
  pre { white-space: pre }  br { display: block }  img { display: inline-block }  hr { border-top: 1px solid #888 }
  table { display: table }  thead, tbody, tfoot { display: table-row-group }  tr { display: table-row }
  td, th { display: table-cell; padding: 2px 6px }
)";

Color ToColor(litehtml::web_color color) { return Color::FromBytes(color.red, color.green, color.blue, color.alpha); }

Rect ToRect(const litehtml::position& box) { return {{box.x, box.y}, {box.width, box.height}}; }

}  // namespace

/// What the library asks of its host: fonts, files, and a place to draw.
class HtmlPage::Container final : public litehtml::document_container {
 public:
  Container(const std::string& html, const std::string& url, Files files, Vec2 viewSize)
      : m_baseUrl(url), m_files(std::move(files)), m_viewSize(viewSize) {
    m_context.load_master_stylesheet(BASE_STYLES);
    // Parsing already calls back for fonts, style sheets and pictures, so the base styles, the
    // address and the files have to be in place by now.
    document = litehtml::document::createFromUTF8(html.c_str(), this, &m_context);
    document->render(m_viewSize.x);
    // The area to draw covers the page and at least the view: in a view 800 high, a page of 300 is
    // drawn to 800 and one of 2000 to 2000.
    const litehtml::position whole(0, 0, m_viewSize.x, std::max(document->height(), m_viewSize.y));
    document->draw(0, 0, 0, &whole);
  }
  // Left to itself the document would go after m_faces and the other members below it, though it
  // still calls its host (delete_font) as it ends. Here the container is still whole.
  ~Container() { document.reset(); }

  std::string Resolve(const std::string& reference) const {
    return litehtml::resolve(litehtml::url(m_baseUrl), litehtml::url(reference)).string();
  }

  litehtml::document::ptr document;
  std::vector<Item> items;
  std::vector<std::string> missingFiles;

 private:
  using uint_ptr = litehtml::uint_ptr;

  struct Face {
    TextSettings settings;
    bool isUnderlined;
  };

  // A font's handle is its place in m_faces, from 1.
  uint_ptr create_font(const char*, int size, int weight, litehtml::font_style style, unsigned decoration,
                       litehtml::font_metrics* metrics) override {
    const auto height = static_cast<float>(size);
    m_faces.push_back({{.fontSize = height,
                        .bold = weight >= BOLD_WEIGHT,
                        .italic = style == litehtml::fontStyleItalic,
                        .richText = false,
                        .alignment = TextAnchor::UpperLeft,
                        .wrap = false},
                       (decoration & litehtml::font_decoration_underline) != 0});
    metrics->height = RoundToInt(height * TextLayout::LINE_HEIGHT);
    metrics->ascent = RoundToInt(height * TextLayout::ASCENT);
    // The rest of the height, not rounded by itself, so that ascent and descent add up to the
    // height exactly.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = size / 2;
    // The new font is the last in the list, so the size is its handle: the first gets 1, which is
    // why readers take m_faces.at(font - 1).
    return m_faces.size();
  }

  int text_width(const char* text, uint_ptr font) override {
    // Between two letters, since a layout does not count the spaces at the end of a line.
    const auto width = [&](const std::string& sample) {
      return TextLayout::Build(sample, m_faces.at(font - 1).settings, {}).size.x;
    };
    // If "| |" is 14 wide and "||" is 8, the space counts as 6; an empty text gives 0.
    return RoundToInt(width(fmt::format("|{}|", text)) - width("||"));
  }

  void draw_text(uint_ptr, const char* text, uint_ptr font, litehtml::web_color color,
                 const litehtml::position& box) override {
    const Face& face = m_faces.at(font - 1);
    // A lone space adds no word, but its underline is still drawn below, so a line under several
    // words has no gaps.
    if (std::string_view(text) != " ") items.push_back({ToRect(box), ToColor(color), Word{text, face.settings}});
    if (face.isUnderlined) AddBox({box.x, box.bottom() - 2, box.width, 1}, color);
  }

  void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override { AddBox(marker.pos, marker.color); }

  void draw_background(uint_ptr, const litehtml::background_paint& paint) override {
    // The colour goes in first and so lies under the picture. The library paints img elements
    // through this call too.
    AddBox(paint.clip_box, paint.color);
    if (const Shared<Texture> picture = paint.image.empty() ? nullptr : PictureAt(paint.image)) {
      const Rect area{{paint.position_x, paint.position_y}, {paint.image_size.width, paint.image_size.height}};
      items.push_back({area, Color::WHITE, picture});
    }
  }

  void draw_borders(uint_ptr, const litehtml::borders& borders, const litehtml::position& box, bool) override {
    AddBox({box.x, box.y, box.width, borders.top.width}, borders.top.color);
    // Bottom and right are measured back from the far edge: a box ending at 60 with a border of 2
    // gets its line at 58. AddBox drops sides without width.
    AddBox({box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width}, borders.bottom.color);
    AddBox({box.x, box.y, borders.left.width, box.height}, borders.left.color);
    AddBox({box.right() - borders.right.width, box.y, borders.right.width, box.height}, borders.right.color);
  }

  void AddBox(const litehtml::position& box, litehtml::web_color color) {
    if (color.alpha > 0 && box.width > 0 && box.height > 0) items.push_back({ToRect(box), ToColor(color)});
  }

  std::vector<uint8_t> FileAt(const std::string& reference) {
    const std::string url = Resolve(reference);
    // An absent address gets an empty entry, so a second request finds it and the address is
    // reported once. A file handed in empty counts as present, which keeps a failed fetch from
    // being asked for again.
    const auto [file, isMissing] = m_files.try_emplace(url);
    if (isMissing) missingFiles.push_back(url);
    return file->second;
  }

  Shared<Texture> PictureAt(const std::string& reference) {
    // Loading, measuring and painting share one texture, kept under the reference as the page
    // writes it.
    const auto [picture, isNew] = m_pictures.try_emplace(reference);
    if (isNew) picture->second = Texture::FromFile(FileAt(reference));
    return picture->second;
  }

  void load_image(const char* source, const char*, bool) override { PictureAt(source); }

  void get_image_size(const char* source, const char*, litehtml::size& size) override {
    const Shared<Texture> picture = PictureAt(source);
    size.width = picture ? picture->Width() : 0;
    size.height = picture ? picture->Height() : 0;
  }

  void import_css(std::string& text, const std::string& url, std::string&) override {
    const std::vector<uint8_t> bytes = FileAt(url);
    text.assign(bytes.begin(), bytes.end());
  }

  void set_base_url(const char* url) override {
    // Relative to the base so far: for a page at /a/page, "b/" makes it /a/b/. Files and links
    // asked for afterwards resolve against the new one.
    if (url) m_baseUrl = Resolve(url);
  }

  void get_client_rect(litehtml::position& client) const override { client = {0, 0, m_viewSize.x, m_viewSize.y}; }

  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = m_viewSize.x;
    media.height = media.device_height = m_viewSize.y;
  }

  // Whole pixels, rounded down: 12 points are 16 pixels, 10 are 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  // Of no use to a page that is drawn once, with the game's own font.
  void delete_font(uint_ptr) override {}
  void set_caption(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_language(std::string&, std::string&) const override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    return nullptr;
  }

  litehtml::context m_context;
  std::string m_baseUrl;
  Files m_files;
  glm::ivec2 m_viewSize;
  std::vector<Face> m_faces;
  std::map<std::string, Shared<Texture>> m_pictures;
};

HtmlPage::HtmlPage(const std::string& html, const std::string& url, const Files& files, Vec2 viewSize)
    : m_container(std::make_unique<Container>(html, url, files, viewSize)) {}

// Defined here, where Container is a complete type, as unique_ptr needs to delete it.
HtmlPage::~HtmlPage() = default;

const std::vector<HtmlPage::Item>& HtmlPage::Items() const { return m_container->items; }

float HtmlPage::Height() const { return static_cast<float>(m_container->document->height()); }

const std::vector<std::string>& HtmlPage::MissingFiles() const { return m_container->missingFiles; }

std::string HtmlPage::LinkAt(Vec2 point) const {
  const glm::ivec2 pixel = point;
  litehtml::element::ptr element = m_container->document->root();
  if (element) element = element->get_element_by_point(pixel.x, pixel.y, pixel.x, pixel.y);
  // The element hit may lie deep inside the link, as with bold words in an anchor, so the href is
  // looked for on the parents too.
  for (; element; element = element->parent()) {
    if (const char* href = element->get_attr("href")) return m_container->Resolve(href);
  }
  return "";
}

}  // namespace engine
