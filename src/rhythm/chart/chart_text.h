#pragma once

#include <string>
#include <vector>

/// What the play's line-based texts have in common.
namespace tunora::ChartText {

/// A CR LF pair gives an empty line too.
std::vector<std::string> Lines(std::string_view text);

/// A line split at every single space. Asking for a word that it lacks throws ChartError.
class Words {
 public:
  explicit Words(const std::string& line);

  const std::vector<std::string>& All() const { return m_words; }
  size_t Count() const { return m_words.size(); }
  const std::string& operator[](size_t index) const;
  // A word that is no number counts as 0.
  int Int(size_t index) const;
  float Float(size_t index) const;

 private:
  std::vector<std::string> m_words;
};

}  // namespace tunora::ChartText
