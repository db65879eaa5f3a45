#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/format/bytes.h"
#include "foundation/files/csv_reader.h"
#include "foundation/utils/orvex_utils.h"

namespace tunora::FileUtils {

std::string PersistentDataPath();
std::string TemporaryCachePath();
/// Joins the two with exactly one "/"; when one is empty, gives the other unchanged.
std::string CombinePath(std::string_view a, std::string_view b);
/// The "file://" addresses of a file shipped with the program, and of one in the cache folder.
std::string GetStreamingAssetsUrl(std::string_view path);
std::string GetTemporaryCacheUrl(std::string_view path);

// These work on the calling thread, and throw when they fail.

/// Without a leading byte-order mark.
std::string ReadText(const std::string& path);
/// Creates the folder if need be.
void WriteText(const std::string& path, std::string_view text);
/// A missing folder is not an error.
void DeleteDir(const std::string& path);
void CopyAndReplaceDir(const std::string& source, const std::string& copy);

// These answer on the main thread in a later frame. What cannot be read comes back empty.

/// From a file, http or https address.
void ReadBytes(const std::string& url, Action<Bytes> func);
void ReadText(const std::string& url, Action<std::string> func);
/// A file in the cache folder overrides the shipped one, unless it is empty.
void ReadTextInTemporaryPath(const std::string& path, Action<std::string> func);
void ReadBytesInStreamingPath(const std::string& path, Action<Bytes> func);

/// The rows of a table whose header names fields of T. See CsvFormat.
template <DescribedRecord T>
std::vector<T> ReadCsv(std::string_view text, const CsvFormat& format) {
  std::vector<T> rows;
  ReadCsvRows(text, format, RecordTypeOf<T>(), [&] { return &rows.emplace_back(); });
  return rows;
}

/// Reads as ReadTextInTemporaryPath does and parses on a worker. When `parse` throws, that is logged instead.
template <class T>
void ReadParsed(const std::string& path, std::function<T(const std::string&)> parse, Action<T> callback) {
  ReadTextInTemporaryPath(
      path, [=](const std::string& text) { OrvexUtils::PerformOnBgThread([=] { return parse(text); }, callback); });
}

template <DescribedRecord T>
void ReadTable(const std::string& path, const CsvFormat& format, Action<std::vector<T>> callback) {
  ReadParsed<std::vector<T>>(path, [=](const std::string& text) { return ReadCsv<T>(text, format); }, callback);
}

template <DescribedRecord T>
void ReadCsv(const std::string& csvPath, int skipLine1, int skipLine2, Action<std::vector<T>> callback) {
  ReadTable<T>(csvPath, {skipLine1, skipLine2, ','}, std::move(callback));
}

template <DescribedRecord T>
void ReadTsv(const std::string& csvPath, int skipLine1, int skipLine2, Action<std::vector<T>> callback) {
  ReadTable<T>(csvPath, {skipLine1, skipLine2, '\t'}, std::move(callback));
}

/// Nothing for a missing or empty file.
template <class T>
void ReadJson(const std::string& path, Action<std::optional<T>> func) {
  const auto parse = [](const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(FromJsonText<T>(text));
  };
  ReadParsed<std::optional<T>>(path, parse, std::move(func));
}

}  // namespace tunora::FileUtils
