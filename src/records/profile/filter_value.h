#pragma once

#include "engine/core/shared.h"

namespace tunora {

class SchoolMasterDTO;

/// What one check box of a filter dialog stands for.
struct IFilterValue {
  virtual ~IFilterValue() = default;
};

struct SchoolFilterValue : IFilterValue {
  explicit SchoolFilterValue(Shared<SchoolMasterDTO> school) : SchoolMaster(std::move(school)) {}
  Shared<SchoolMasterDTO> SchoolMaster;
};

enum class EDecorationFilterKind { Gained, Ungained, Other };

struct DecorationFilterValue : IFilterValue {
  explicit DecorationFilterValue(EDecorationFilterKind filterKind) : kind(filterKind) {}
  EDecorationFilterKind kind;
};

/// A dialog's check boxes by their keys.
using FilterTable = std::map<int, Shared<IFilterValue>>;

}  // namespace tunora
