#pragma once
// The element kinds of the model in one table: type id, type name, class name and maker. Tools,
// the catalogue, the pages and the page registry look kinds up here instead of keeping lists.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "model/member.h"

namespace GGauge {

struct ElementKind {
  int32_t typeId;
  const wchar_t* typeName;  // the type name a new element carries
  const char* className;
  std::unique_ptr<GMember> (*make)();
};

// Every element kind, in type id order.
std::span<const ElementKind> ElementKinds();
// The kind of a type id or of a class name; null when there is none.
const ElementKind* FindElementKind(int32_t typeId);
const ElementKind* FindElementKind(std::string_view className);

}  // namespace GGauge
