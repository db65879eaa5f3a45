/*
 * Splits text into lines and words and reads numbers leniently: a missing word throws, an
 * unreadable one gives 0.
 */
#include "rhythm/chart/chart_text.h"

#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "rhythm/chart/midi_file.h"

namespace tunora::ChartText {

std::vector<std::string> Lines(std::string_view text) { return SplitAny(text, "\r\n"); }

Words::Words(const std::string& line) : m_words(Split(line, ' ')) {}

const std::string& Words::operator[](size_t index) const {
  if (index >= m_words.size()) throw ChartError("A line lacks a word: " + Join(m_words, " "));
  return m_words[index];
}

int Words::Int(size_t index) const { return ParseInt((*this)[index]).value_or(0); }

float Words::Float(size_t index) const {
  const float value = ParseFloat((*this)[index]).value_or(0);
  // Keeps infinity and NaN out of the chart's tempo and offset arithmetic.
  return std::isfinite(value) ? value : 0;
}

}  // namespace tunora::ChartText
