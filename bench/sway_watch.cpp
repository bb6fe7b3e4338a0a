// Starts a program as a Wayland client of the sway in SWAYSOCK and times it by sway's own events,
// not by polling: a subscription to sway's window events, as `swaymsg -t subscribe '["window"]'`
// makes, stands before the program starts, and the first frame is sway's "new" window event for
// a container of the program's process. A second later it reads the program's memory; with
// --idle it then leaves the window alone, and counts how often the program wakes up over COUNT
// seconds once SETTLE seconds have passed since the first frame.
//
// Usage: sway_watch [--idle SETTLE,COUNT] -- PROGRAM [ARGS...]
// Prints key=value lines: wayland_first_frame_ms, memory in KiB, wayland_idle_wakeups_per_s.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "process_figures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeoutMs = 20'000;

// sway's IPC socket, subscribed to window events: what `swaymsg -t subscribe '["window"]'`
// receives, read here straight from the socket so that the subscription is known to stand, by
// sway's own reply, before the program starts.
class WindowEvents {
 public:
  WindowEvents() {
    const char* path = std::getenv("SWAYSOCK");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path == nullptr || std::strlen(path) >= sizeof(address.sun_path)) {
      return;
    }
    std::copy_n(path, std::strlen(path), std::begin(address.sun_path));
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
      return;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      return;
    }
    constexpr std::uint32_t kSubscribe = 2;
    const std::string payload = R"(["window"])";
    std::string message(kMagic);
    const auto length = static_cast<std::uint32_t>(payload.size());
    message.append(reinterpret_cast<const char*>(&length), sizeof(length));  // NOLINT: bytes
    message.append(reinterpret_cast<const char*>(&kSubscribe), sizeof(kSubscribe));  // NOLINT
    message += payload;
    subscribed_ =
        write(fd_, message.data(), message.size()) == static_cast<ssize_t>(message.size()) &&
        Next(Clock::now() + std::chrono::milliseconds(kTimeoutMs))
                .value_or("")
                .find("\"success\": true") != std::string::npos;
  }
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;
  WindowEvents(WindowEvents&&) = delete;
  WindowEvents& operator=(WindowEvents&&) = delete;
  ~WindowEvents() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }

  [[nodiscard]] bool Subscribed() const { return subscribed_; }

  // The payload of sway's next message, read the moment it arrives, or nothing once `deadline`
  // has passed or the socket closes.
  std::optional<std::string> Next(Clock::time_point deadline) {
    constexpr std::size_t kHeader = 14;  // "i3-ipc", a length and a type
    if (!ReadUntil(kHeader, deadline)) {
      return std::nullopt;
    }
    std::uint32_t length = 0;
    std::memcpy(&length, buffered_.data() + kMagic.size(), sizeof(length));
    if (!ReadUntil(kHeader + length, deadline)) {
      return std::nullopt;
    }
    std::string payload = buffered_.substr(kHeader, length);
    buffered_.erase(0, kHeader + length);
    return payload;
  }

 private:
  static constexpr std::string_view kMagic = "i3-ipc";

  bool ReadUntil(std::size_t size, Clock::time_point deadline) {
    while (buffered_.size() < size) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd ready{fd_, POLLIN, 0};
      if (fd_ < 0 || left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
        return false;
      }
      std::array<char, 4096> chunk{};
      const ssize_t got = read(fd_, chunk.data(), chunk.size());
      if (got <= 0) {
        return false;
      }
      buffered_.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return true;
  }

  int fd_ = -1;
  bool subscribed_ = false;
  std::string buffered_;
};

// Wakeups a second of `pid` over `countSeconds`, from `settleSeconds` after `shown`.
double IdleWakeupsPerSecond(pid_t pid, Clock::time_point shown, int settleSeconds,
                            int countSeconds) {
  std::this_thread::sleep_until(shown + std::chrono::seconds(settleSeconds));
  const long before = VoluntaryContextSwitches(pid);
  const Clock::time_point from = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(countSeconds));
  const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
  return static_cast<double>(VoluntaryContextSwitches(pid) - before) / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv + 1, argv + argc);
  std::optional<std::pair<int, int>> idleSeconds;
  if (arguments.size() > 2 && std::string(arguments.front()) == "--idle") {
    const std::string value = arguments[1];
    const std::size_t comma = value.find(',');
    idleSeconds = {std::stoi(value.substr(0, comma)), std::stoi(value.substr(comma + 1))};
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  std::vector<char*> program = arguments;
  if (program.size() < 2 || std::string(program.front()) != "--") {
    std::cerr << "usage: sway_watch [--idle SETTLE,COUNT] -- PROGRAM [ARGS...]\n";
    return 2;
  }
  program.erase(program.begin());
  program.push_back(nullptr);

  WindowEvents events;
  if (!events.Subscribed()) {
    std::cerr << "sway_watch: cannot subscribe to the window events of the sway in SWAYSOCK\n";
    return 1;
  }

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(program.front(), program.data());
    _exit(127);
  }
  const std::string ownPid = "\"pid\": " + std::to_string(pid) + ",";
  std::optional<Clock::time_point> shown;
  const Clock::time_point deadline = start + std::chrono::milliseconds(kTimeoutMs);
  for (std::optional<std::string> line = events.Next(deadline); line;
       line = events.Next(deadline)) {
    if (line->find(R"("change": "new")") != std::string::npos &&
        line->find(ownPid) != std::string::npos) {
      shown = Clock::now();
      break;
    }
  }
  if (shown) {
    std::cout << "wayland_first_frame_ms="
              << std::chrono::duration<double, std::milli>(*shown - start).count() << '\n';
    std::this_thread::sleep_until(*shown + std::chrono::seconds(1));
    PrintMemory(pid, "wayland_startup");
    if (idleSeconds) {
      std::cout << "wayland_idle_wakeups_per_s="
                << IdleWakeupsPerSecond(pid, *shown, idleSeconds->first, idleSeconds->second)
                << '\n';
    }
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  if (!shown) {
    std::cerr << "sway_watch: the program's window did not appear\n";
    return 1;
  }
  return 0;
}
