#pragma once

// Lets a record list its stored fields once, in their stored order. Record.h reads and writes such records;
// this header is all that a record's own header needs.
//
//   struct InvenItemData {
//     std::string key;
//     int value = 0;
//
//     RECORD_FIELDS(key, value)
//   };
//
// A trailing underscore is not part of the stored name, so a private field can sit behind a property.

#include <string_view>
#include <vector>

namespace pt::detail {

std::vector<std::string_view> SplitFieldNames(std::string_view list);

template <class Visitor, class... Fields>
void VisitEach(const std::vector<std::string_view>& names, Visitor& visit, Fields&... fields) {
  size_t i = 0;
  const int inOrder[] = {(visit(names[i++], fields), 0)...};
  static_cast<void>(inOrder);
}

}  // namespace pt::detail

#define PT_VISIT_FIELDS(...)                                                   \
  static const auto storedNames = ::pt::detail::SplitFieldNames(#__VA_ARGS__); \
  ::pt::detail::VisitEach(storedNames, fieldVisitor, __VA_ARGS__)

#define RECORD_FIELDS(...)                   \
  template <class Visitor>                   \
  void VisitFields(Visitor&& fieldVisitor) { \
    PT_VISIT_FIELDS(__VA_ARGS__);            \
  }

// The base's fields come first.
#define DERIVED_RECORD_FIELDS(Base, ...)     \
  template <class Visitor>                   \
  void VisitFields(Visitor&& fieldVisitor) { \
    Base::VisitFields(fieldVisitor);         \
    PT_VISIT_FIELDS(__VA_ARGS__);            \
  }
