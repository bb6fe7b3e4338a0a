#pragma once

#include <string>
#include <tuple>

namespace degrees::test {

// Names a test after its table row, whose `name` says what the row shows.
struct RowName {
  template <typename TestInfo>
  std::string operator()(const TestInfo& test) const {
    return std::string(test.param.name);
  }
};

// Names a test after its table row and the symbols it runs under: "<row>_<symbols>".
struct RowAndSymbolsName {
  template <typename TestInfo>
  std::string operator()(const TestInfo& test) const {
    return std::string(std::get<0>(test.param).name) + "_" +
           std::string(std::get<1>(test.param).name);
  }
};

}  // namespace degrees::test
