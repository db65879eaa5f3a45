/*
 * Joins paths, works on files directly, and fetches content through callbacks. The callback
 * readers are stacked: ReadTextInTemporaryPath calls ReadText, which calls ReadBytes, and that
 * chooses a background file read or an HTTP transfer. A failed read travels up this chain as empty
 * content, which is also what triggers the fallback from the cache folder to the shipped file.
 */
#include "foundation/files/file_utils.h"

#include "engine/device/device.h"
#include "engine/device/file_io.h"
#include "engine/http/http_transfer.h"
#include "foundation/device/android_utils.h"
#include "foundation/utils/utils.h"

namespace tunora::FileUtils {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::string_view SEPARATORS = "/\\";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr double FETCH_TIMEOUT_SECONDS = 60;

std::string DecodeText(ByteView bytes) {
  const std::string_view text = AsText(bytes);
  // A file holding only the mark decodes to an empty string, so in the cache folder it counts as
  // missing.
  return std::string(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
}

std::string FileUrl(const std::string& folder, std::string_view path) {
  return CombinePath(std::string(FILE_SCHEME) + folder, path);
}

Bytes ReadOrNothing(const std::string& path) {
  try {
    return ReadFileBytes(path);
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace

std::string PersistentDataPath() { return AndroidUtils::PersistentDataPath(); }
std::string TemporaryCachePath() { return AndroidUtils::TemporaryCachePath(); }

std::string CombinePath(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return std::string(a.empty() ? b : a);
  // Both "a/" with "/b" and "a" with "b" give "a/b". When b is nothing but separators, the search
  // gives npos, and std::min turns that into an empty tail instead of an out-of-range throw.
  return fmt::format("{}/{}", a.substr(0, a.find_last_not_of(SEPARATORS) + 1),
                     b.substr(std::min(b.find_first_not_of(SEPARATORS), b.size())));
}

std::string GetStreamingAssetsUrl(std::string_view path) { return FileUrl(Device::Current().Folders().package, path); }
std::string GetTemporaryCacheUrl(std::string_view path) { return FileUrl(TemporaryCachePath(), path); }

std::string ReadText(const std::string& path) { return DecodeText(ReadFileBytes(path)); }
void WriteText(const std::string& path, std::string_view text) { WriteFileAtomically(path, AsBytes(text)); }

void DeleteDir(const std::string& path) {
  // A path that names a plain file is left alone.
  if (fs::is_directory(path)) fs::remove_all(path);
}

void CopyAndReplaceDir(const std::string& source, const std::string& copy) {
  // Either mistake would otherwise cost the only copy there is.
  const fs::path from = fs::canonical(source);
  // The target may not exist yet, which canonical would reject. For the source that rejection is
  // wanted: it comes before anything is deleted.
  const fs::path to = fs::weakly_canonical(copy);
  // A relative path that starts with ".." leads out of b. "/x/a/c" against "/x/a" gives "c" and
  // equal paths give ".", so both count as within; "/x/ab" gives "../ab" and does not.
  const auto isWithin = [](const fs::path& a, const fs::path& b) { return *a.lexically_relative(b).begin() != ".."; };
  if (isWithin(from, to) || isWithin(to, from)) throw std::invalid_argument("Cannot copy " + source + " over itself");
  // Clearing the target first keeps files that the source lacks from surviving the copy.
  DeleteDir(copy);
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

void ReadBytes(const std::string& url, Action<Bytes> func) {
  if (url.starts_with(FILE_SCHEME)) {
    // The worker gets its own copy of the address, since the caller's string may be gone by the
    // time it runs.
    OrvexUtils::PerformOnBgThread([url] { return ReadOrNothing(url.substr(FILE_SCHEME.size())); }, std::move(func));
    return;
  }
  HttpTransfer::Send({.url = url, .timeoutSeconds = FETCH_TIMEOUT_SECONDS, .followRedirects = true},
                     [func = std::move(func)](const HttpResponse& response) {
                       Utils::Call(func, response.error.empty() ? response.body : Bytes());
                     });
}

void ReadText(const std::string& url, Action<std::string> func) {
  ReadBytes(url, [func = std::move(func)](const Bytes& bytes) { Utils::Call(func, DecodeText(bytes)); });
}

void ReadTextInTemporaryPath(const std::string& path, Action<std::string> func) {
  ReadText(GetTemporaryCacheUrl(path), [path, func = std::move(func)](std::string text) {
    // The shipped file is requested only after the cache read has answered, so a fallback takes
    // two reads in turn.
    if (text.empty()) return ReadText(GetStreamingAssetsUrl(path), func);
    Utils::Call(func, std::move(text));
  });
}

void ReadBytesInStreamingPath(const std::string& path, Action<Bytes> func) {
  ReadBytes(GetStreamingAssetsUrl(path), std::move(func));
}

}  // namespace tunora::FileUtils
