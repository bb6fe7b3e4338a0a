#pragma once

#include <array>
#include <cstddef>

namespace degrees {

// The window's entry boxes, by the names of their controls. Values are numbered from zero, in
// the order kEveryBox lists them.
enum class Box { Text1, Text3 };

// Every box, in order.
inline constexpr std::array kEveryBox{Box::Text1, Box::Text3};

// Whether `box` is one of Box's values. Warnings on a switch are errors, so the build stops here
// at a new value until it is named, and then at the check below until kEveryBox lists it.
constexpr bool IsBox(Box box) {
  switch (box) {
    case Box::Text1:
    case Box::Text3:
      return true;
  }
  return false;
}

consteval bool ListsEveryBoxInOrder() {
  for (std::size_t i = 0; i < kEveryBox.size(); ++i) {
    if (kEveryBox.at(i) != static_cast<Box>(i)) {
      return false;
    }
  }
  return !IsBox(static_cast<Box>(kEveryBox.size()));
}
static_assert(ListsEveryBoxInOrder(), "kEveryBox lists every Box, in order");

}  // namespace degrees
