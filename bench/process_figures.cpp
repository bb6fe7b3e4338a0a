#include "process_figures.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The value of `key:` in a /proc status file, or 0.
long StatusValue(const std::filesystem::path& status, std::string_view key) {
  std::ifstream file(status);
  const std::string prefix = std::string(key) + ":";
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(prefix)) {
      return std::stol(line.substr(prefix.size()));
    }
  }
  return 0;
}

}  // namespace

void PrintMemory(pid_t pid, std::string_view when) {
  const std::filesystem::path status = "/proc/" + std::to_string(pid) + "/status";
  for (const char* key : {"VmRSS", "VmHWM", "RssAnon"}) {
    std::cout << when << '_' << key << "_kib=" << StatusValue(status, key) << '\n';
  }
}

long VoluntaryContextSwitches(pid_t pid) {
  long switches = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    switches += StatusValue(task.path() / "status", "voluntary_ctxt_switches");
  }
  return switches;
}
