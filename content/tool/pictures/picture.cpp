/*
 * Turns a picture file into its bytes and the settings that go with it. An SVG is expanded as a
 * template, its root tag is searched as plain text for size and settings, and the drawing is made
 * through the build's cache. A PNG or JPEG is only measured and keeps its bytes. Sizes are in
 * units and the scale is pixels per unit, so PixelSize links the two. Settings come from the
 * caller's options first, then from the tag.
 */
#include "content/tool/pictures/picture.h"

#include <librsvg/rsvg.h>

#include "content/tool/language/template.h"
#include "content/tool/pack_writer.h"
#include "engine/format/strings.h"
#include "engine/graphics/texture.h"
#include "foundation/utils/texture_2d_binary_builder.h"

namespace tunora::content {
namespace {

/// Pictures up to this many units a side are drawn at twice their size, to stay sharp in a large window.
constexpr float SMALL_SIDE = 256;
constexpr std::string_view DEFAULT_STYLE = "svg { font-family: 'M PLUS 1'; }";

std::string_view RootTag(std::string_view svg, const Location& where) {
  const size_t start = svg.find("<svg");
  if (start == std::string_view::npos) throw SourceError(where, "there is no <svg> element");
  // The result is a view into `svg`, which must outlive it.
  return svg.substr(start, svg.find('>', start) - start);
}

// The name must follow white space, so that "width" does not match inside "stroke-width". Either
// kind of quote works, and a missing attribute gives an empty string.
std::string Attribute(std::string_view tag, const std::string& name) {
  for (size_t at = tag.find(name + "="); at != std::string_view::npos; at = tag.find(name + "=", at + 1)) {
    const size_t quote = at + name.size() + 1;
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size()) continue;
    return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
  }
  return "";
}

// Commas count as spaces, and reading stops at the first thing that is no number, so empty text
// gives an empty list.
std::vector<float> Numbers(const std::string& text) {
  std::istringstream stream(ReplaceAll(text, ",", " "));
  return {std::istream_iterator<float>(stream), {}};
}

/// The option of that name, or else the root element's data- attribute.
std::vector<float> Setting(const Value& options, std::string_view tag, const std::string& name) {
  const Value* option = options.Find(name);
  if (!option) return Numbers(Attribute(tag, "data-" + name));
  std::vector<float> numbers;
  for (const Value& number : option->AsList()) numbers.push_back(static_cast<float>(number.Number()));
  return numbers;
}

/// A shorter list is repeated: one number is for all sides, two are for x and y.
template <class Vector>
Vector Spread(const std::vector<float>& numbers, Vector fallback) {
  // From {8, 4} a vector of four becomes 8, 4, 8, 4. An empty list leaves the fallback, and the
  // check for it also keeps the remainder from dividing by zero.
  for (int i = 0; !numbers.empty() && i < Vector::length(); ++i) fallback[i] = numbers[i % numbers.size()];
  return fallback;
}

Vec2 DeclaredSize(std::string_view tag, const Location& where) {
  const std::vector<float> width = Numbers(Attribute(tag, "width"));
  const std::vector<float> height = Numbers(Attribute(tag, "height"));
  // Width and height count only as a pair; otherwise the last two numbers of the viewBox serve, so
  // "0 0 24 48" gives 24 by 48.
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const std::vector<float> box = Numbers(Attribute(tag, "viewBox"));
  if (box.size() != 4) throw SourceError(where, "the <svg> element needs a width and a height");
  return {box[2], box[3]};
}

void ThrowIfSet(GError* error, const Location& where) {
  if (!error) return;
  // The message is copied first because freeing the error frees its text too.
  const std::string message = Trim(error->message);
  g_error_free(error);
  throw SourceError(where, message);
}

/// Where the shapes differ the drawing covers the bitmap, and loses its edges.
Bitmap Rasterize(const std::string& svg, Vec2 declaredSize, glm::ivec2 size, const Location& where) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error), &g_object_unref);
  ThrowIfSet(error, where);
  rsvg_handle_set_stylesheet(handle.get(), AsBytes(DEFAULT_STYLE).data(), DEFAULT_STYLE.size(), nullptr);

  Bitmap bitmap(size.x, size.y);
  // Cairo draws straight into the bitmap's memory, which relies on four-byte pixels in unbroken
  // rows and on the bitmap outliving the surface.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(&bitmap.At(0, 0).r, CAIRO_FORMAT_ARGB32, size.x,
                                                                 size.y, size.x * static_cast<int>(sizeof(Pixel)));
  cairo_t* canvas = cairo_create(surface);
  // The larger ratio wins. A 100x50 drawing in 200x200 pixels has ratios 2 and 4, is drawn at
  // 400x200, and shifts by -100, losing 100 pixels on the left and right.
  const double scale = std::max(size.x / declaredSize.x, size.y / declaredSize.y);
  cairo_translate(canvas, (size.x - declaredSize.x * scale) / 2, (size.y - declaredSize.y * scale) / 2);
  cairo_scale(canvas, scale, scale);
  const RsvgRectangle viewport{0, 0, declaredSize.x, declaredSize.y};
  rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
  // Both are released before the check below, which may throw.
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  ThrowIfSet(error, where);

  // Cairo's ARGB32 lies in memory as blue, green, red, alpha on a little-endian machine, with the
  // colours already multiplied by alpha; both are undone here.
  for (Pixel& pixel : bitmap.Pixels()) std::swap(pixel.r, pixel.b);
  bitmap.Unpremultiply();
  return bitmap;
}

void ReadSettings(const Value& options, std::string_view tag, float defaultScale, Picture& picture) {
  picture.meta.scale = Spread(Setting(options, tag, "scale"), glm::vec1(defaultScale)).x;
  picture.meta.border = Spread(Setting(options, tag, "border"), picture.meta.border);
  picture.meta.pivot = Spread(Setting(options, tag, "pivot"), picture.meta.pivot);
  picture.mayShareAtlas = Attribute(tag, "data-atlas") != "no";
}

Picture ReadSvg(const Build& build, const std::string& svg, const Value& options, const Location& where) {
  const std::string_view tag = RootTag(svg, where);
  const Vec2 declaredSize = DeclaredSize(tag, where);
  Picture picture;
  // The empty tag means that only the options can override the declared size; a data-size
  // attribute is not looked at.
  picture.meta.size = Spread(Setting(options, "", "size"), declaredSize);
  // A 24x24 drawing gets scale 2 and so 48x48 pixels, unless a scale is set.
  ReadSettings(options, tag, std::max(picture.meta.size.x, picture.meta.size.y) <= SMALL_SIDE ? 2 : 1, picture);

  const glm::ivec2 size = picture.PixelSize();
  // Checked before any drawing, so that a bad size is reported when the picture is read.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::MAX_SIDE) {
    throw SourceError(where, fmt::format("a picture cannot be {}x{} pixels", size.x, size.y));
  }
  const bool isJpeg = Attribute(tag, "data-format") == "jpeg";
  // The key holds the pixel size, which options can change, and the whole text, which covers the
  // declared size and the format.
  picture.file = build.Cached(fmt::format("svg/2 {}x{}\n{}", size.x, size.y, svg), [=] {
    const Bitmap bitmap = Rasterize(svg, declaredSize, size, where);
    return ToText(isJpeg ? bitmap.EncodeJpeg() : bitmap.EncodePng());
  });
  return picture;
}

Picture ReadRaster(const std::string& file, const Value& options, const Location& where) {
  const std::optional<PixelRect> bounds = Bitmap::Measure(AsBytes(file));
  if (!bounds) throw SourceError(where, "this is no whole PNG or JPEG file");
  Picture picture{file};
  ReadSettings(options, "", 1, picture);
  // The pixels are fixed here, so the scale sets the units: 200 pixels at scale 2 are 100 units.
  picture.meta.size = Vec2(bounds->width, bounds->height) / picture.meta.scale;
  return picture;
}

}  // namespace

glm::ivec2 Picture::PixelSize() const { return glm::round(meta.size * meta.scale); }

PackedAsset Picture::AsAsset(std::string name) const {
  return {std::move(name), "picture", file, ToJson(meta).as_object()};
}

Picture ReadPicture(const Build& build, const std::string& path, const Scope& scope, const Value& options) {
  const Location where{InternPath(path), 1};
  Sources& sources = scope.GetSources();
  if (!path.ends_with(".svg")) return ReadRaster(sources.Read(path), options, where);
  return ReadSvg(build, sources.ReadTemplate(path).Expand(scope), options, where);
}

Bitmap DecodePicture(const Blob& file) {
  // Held in a variable because AsBytes only refers to the text while it is decoded.
  const std::string bytes = file.Bytes();
  return Bitmap::Decode(AsBytes(bytes)).value();
}

Blob EncryptPicture(const Build& build, const Picture& picture) {
  // Keyed by the picture's own key, so the cache key below is known without decoding; it changes
  // with the picture or the cipher key.
  const Blob raw("raw " + picture.file.Key(), [file = picture.file] {
    return ToText(Texture2DBinaryBuilder::ToBytes(Texture(DecodePicture(file))));
  });
  const Blob encrypted = Encrypted(raw, build.AssetsKey());
  return build.Cached("encrypted picture/1\n" + encrypted.Key(), [encrypted] { return encrypted.Bytes(); });
}

}  // namespace tunora::content
