/*
 * Turns delimited text into typed records, using the header's column names to find the fields.
 * Skipping, header and rows all advance one shared span of remaining lines, so the order of the
 * calls is the layout of the table. An empty record is the signal that ends the row loop.
 */
#include "foundation/files/csv_reader.h"

#include "engine/format/parse.h"
#include "engine/format/strings.h"

namespace tunora {
namespace {

/// Takes the next record off the front of `lines`; empty at the end of the table.
std::string ReadLineForCsv(std::span<const std::string>& lines) {
  std::string record;
  for (int64_t quotes = 0; !lines.empty(); record += '\n') {
    const std::string& line = lines.front();
    lines = lines.subspan(1);
    // Applies inside an open quote too: the unfinished record is dropped and the table ends there.
    if (line.empty()) break;
    record += line;
    quotes += std::ranges::count(line, '"');
    // An odd count means a quote is still open, so the next line is joined on after a line break.
    // The lines "a and b" count 1 and then 2 quotes, and make one record.
    if (quotes % 2 != 0) continue;
    const bool isQuoted = record.starts_with('"') && record.ends_with('"');
    // An even count with a quote at the front means at least two characters, so the subtraction
    // cannot wrap.
    return isQuoted ? record.substr(1, record.size() - 2) : record;
  }
  return "";
}

void SkipRecords(std::span<const std::string>& lines, int count) {
  // An empty line uses up one count and does not stop the skipping.
  for (int i = 0; i < count && !lines.empty(); ++i) ReadLineForCsv(lines);
}

void SetValueFromString(const std::string& cell, const RecordField& field, void* row) {
  // T comes from the parser's result and must be the field's exact type, because the write goes
  // through an untyped pointer.
  const auto set = [&]<class T>(const std::optional<T>& value) {
    *static_cast<T*>(field.In(row)) = value.value_or(T{});
  };
  switch (field.type().kind) {
    case ValueKind::Text: return set(std::optional(cell));
    case ValueKind::Bool: return set(ParseBool(cell));
    case ValueKind::Int32: return set(ParseInt(cell));
    case ValueKind::Float: return set(ParseFloat(cell));
    case ValueKind::Double: return set(ParseDouble(cell));
    case ValueKind::Int64: return set(ParseInt64(cell));
    default: throw std::invalid_argument("The field " + field.name + " cannot be read from a cell");
  }
}

}  // namespace

void ReadCsvRows(std::string_view text, const CsvFormat& format, const RecordType& type,
                 const std::function<void*()>& addRow) {
  // Must outlive the span below, which only views these strings.
  const std::vector<std::string> allLines = SplitLines(text);
  std::span<const std::string> lines = allLines;
  SkipRecords(lines, format.skipLine1);
  const std::string header = ReadLineForCsv(lines);
  if (header.empty()) return;
  const std::vector<std::string> columns = Split(header, format.delimiter);
  SkipRecords(lines, format.skipLine2);

  for (std::string record = ReadLineForCsv(lines); !record.empty(); record = ReadLineForCsv(lines)) {
    const std::vector<std::string> cells = Split(record, format.delimiter);
    // Tested before addRow, so a skipped record leaves no blank row behind.
    if (!format.commentMark.empty() && cells.front().find(format.commentMark) != std::string::npos) continue;
    void* row = addRow();
    // Surplus cells are ignored, and fields without a cell keep the value addRow gave them.
    // Columns that name no field are passed over.
    for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
      if (const RecordField* field = type.Find(columns[i])) SetValueFromString(cells[i], *field, row);
    }
  }
}

}  // namespace tunora
