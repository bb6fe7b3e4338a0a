// Starts a program on the X server in DISPLAY and times it by the server's own events, not by
// polling: the root window's substructure events are selected before the program starts, the
// program's windows are told apart from any other client's by their process id (X-Resource),
// and first paint is the first Damage on its top-level window. Optionally types into the window
// and clicks a point with XTEST, and times each message dialog from the click to its map. Or,
// with --idle, gives the window the keyboard and leaves it alone, and counts how often the
// program wakes up over COUNT seconds once SETTLE seconds have passed since it was viewable.
//
// Usage: x_watch [--type TEXT] [--click X,Y] [--dialogs N] [--idle SETTLE,COUNT] -- PROGRAM...
// Prints key=value lines: viewable_ms, first_paint_ms, memory in KiB, dialog_<i>_ms,
// idle_wakeups_per_s.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/res.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "process_figures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kReturnKeysym = 0xff0d;
constexpr int kTimeoutMs = 20'000;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
  std::string text;
  std::optional<std::pair<int, int>> click;
  int dialogs = 0;
  std::optional<std::pair<int, int>> idleSeconds;
  std::vector<char*> program;
};

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }  // NOLINT: xcb replies are malloc'd
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

class Watcher {
 public:
  explicit Watcher(xcb_connection_t* connection)
      : connection_(connection),
        screen_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data) {}

  bool Prepare() {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
      std::cerr << "x_watch: the X server has no Damage extension\n";
      return false;
    }
    damageEvent_ = damage->first_event;
    Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &mask);
    Sync();
    return version != nullptr;
  }

  // Starts the program; the clock starts just before the fork.
  void Start(const std::vector<char*>& program) {
    start_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
      execvp(program[0], program.data());
      _exit(127);
    }
  }

  // Waits until the program's top-level window is viewable and then painted.
  bool WaitForWindow() {
    return WaitUntil([this] { return mainWindow_ != 0 && firstPaintMs_ >= 0; });
  }

  void PrintStartup() const {
    std::cout << "viewable_ms=" << viewableMs_ << "\nfirst_paint_ms=" << firstPaintMs_ << '\n';
  }

  void PrintMemory(const std::string& when) const { ::PrintMemory(pid_, when); }

  // Wakeups a second over `countSeconds`, from `settleSeconds` after the window was viewable.
  double IdleWakeupsPerSecond(int settleSeconds, int countSeconds) {
    const Clock::time_point settled = viewableAt_ + std::chrono::seconds(settleSeconds);
    WaitUntil([&] { return Clock::now() >= settled; });
    const long before = VoluntaryContextSwitches(pid_);
    const Clock::time_point from = Clock::now();
    Idle(countSeconds * 1000);
    const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
    return static_cast<double>(VoluntaryContextSwitches(pid_) - before) / seconds;
  }

  // Keeps handling events for a while, so that the program settles.
  void Idle(int milliseconds) {
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(milliseconds);
    WaitUntil([until] { return Clock::now() >= until; });
  }

  // What a window manager does for a new window: gives it the keyboard.
  void Focus() {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, mainWindow_, XCB_CURRENT_TIME);
    Sync();
  }

  void Type(const std::string& text) {
    for (const char c : text) {
      PressKey(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
    }
    Sync();
  }

  // Clicks a point of the window and times the dialog that opens; closes it with Return.
  std::optional<double> ClickForDialog(int x, int y) {
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, mainWindow_, screen_->root, 0, 0),
        nullptr));
    if (origin == nullptr) {
      return std::nullopt;
    }
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen_->root,
                        static_cast<std::int16_t>(origin->dst_x + x),
                        static_cast<std::int16_t>(origin->dst_y + y), 0);
    Sync();
    dialogWindow_ = 0;
    const Clock::time_point clicked = Clock::now();
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    if (!WaitUntil([this] { return dialogWindow_ != 0; })) {
      return std::nullopt;
    }
    const double latency =
        std::chrono::duration<double, std::milli>(dialogMapped_ - clicked).count();
    Idle(100);
    PressKey(kReturnKeysym);
    Sync();
    if (!WaitUntil([this] { return dialogWindow_ == 0; })) {
      return std::nullopt;
    }
    Idle(100);
    return latency;
  }

  void Stop() const {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  void Sync() {
    Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  [[nodiscard]] pid_t OwnerOf(xcb_window_t window) {
    xcb_res_client_id_spec_t query{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    Reply<xcb_res_query_client_ids_reply_t> reply(xcb_res_query_client_ids_reply(
        connection_, xcb_res_query_client_ids(connection_, 1, &query), nullptr));
    if (reply == nullptr) {
      return -1;
    }
    for (auto ids = xcb_res_query_client_ids_ids_iterator(reply.get()); ids.rem > 0;
         xcb_res_client_id_value_next(&ids)) {
      if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) != 0 &&
          xcb_res_client_id_value_value_length(ids.data) == 1) {
        return static_cast<pid_t>(*xcb_res_client_id_value_value(ids.data));
      }
    }
    return -1;
  }

  void PressKey(std::uint32_t keysym) {
    const xcb_keycode_t keycode = KeycodeOf(keysym);
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }

  [[nodiscard]] xcb_keycode_t KeycodeOf(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr));
    if (mapping == nullptr) {
      return 0;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const std::ptrdiff_t perKeycode = mapping->keysyms_per_keycode;
    for (std::ptrdiff_t key = 0; key < count; ++key) {
      if (keysyms[key * perKeycode] == keysym) {
        return static_cast<xcb_keycode_t>(setup->min_keycode + key);
      }
    }
    return 0;
  }

  template <typename Done>
  bool WaitUntil(Done done) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (!done()) {
      while (auto* event = xcb_poll_for_event(connection_)) {
        Handle(event);
        std::free(event);  // NOLINT(cppcoreguidelines-no-malloc): xcb allocates events
      }
      if (done()) {
        return true;
      }
      if (Clock::now() >= deadline || xcb_connection_has_error(connection_) != 0) {
        return false;
      }
      pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&descriptor, 1, 10);
    }
    return true;
  }

  void Handle(xcb_generic_event_t* event) {
    const std::uint8_t type = event->response_type & 0x7FU;
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): xcb's events share one header
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (OwnerOf(created->window) == pid_) {
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        damages_[damage] = created->window;
        xcb_flush(connection_);
      }
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (mainWindow_ == 0 && IsProgramWindow(mapped->window)) {
        mainWindow_ = mapped->window;
        viewableAt_ = Clock::now();
        viewableMs_ = MillisecondsSince(start_);
      } else if (mapped->window != mainWindow_ && IsProgramWindow(mapped->window)) {
        dialogWindow_ = mapped->window;
        dialogMapped_ = Clock::now();
      }
    } else if (type == XCB_UNMAP_NOTIFY) {
      const auto* unmapped = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
      if (unmapped->window == dialogWindow_) {
        dialogWindow_ = 0;
      }
    } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
      const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (firstPaintMs_ < 0 && mainWindow_ != 0 && damages_[damaged->damage] == mainWindow_) {
        firstPaintMs_ = MillisecondsSince(start_);
      }
      xcb_damage_subtract(connection_, damaged->damage, XCB_NONE, XCB_NONE);
    }
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
  }

  // True for a top-level window the program created.
  [[nodiscard]] bool IsProgramWindow(xcb_window_t window) const {
    return std::ranges::any_of(damages_,
                               [window](const auto& entry) { return entry.second == window; });
  }

  xcb_connection_t* connection_;
  xcb_screen_t* screen_;
  std::uint8_t damageEvent_ = 0;
  Clock::time_point start_;
  pid_t pid_ = -1;
  std::map<xcb_damage_damage_t, xcb_window_t> damages_;
  xcb_window_t mainWindow_ = 0;
  xcb_window_t dialogWindow_ = 0;
  Clock::time_point dialogMapped_;
  Clock::time_point viewableAt_;
  double viewableMs_ = -1;
  double firstPaintMs_ = -1;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  const std::vector<char*> arguments(argv + 1, argv + argc);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    if (argument == "--" && i + 1 < arguments.size()) {
      options.program.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             arguments.end());
      options.program.push_back(nullptr);
      return options;
    }
    if (i + 1 >= arguments.size()) {
      break;
    }
    const std::string value = arguments[++i];
    if (argument == "--type") {
      options.text = value;
    } else if (argument == "--dialogs") {
      options.dialogs = std::stoi(value);
    } else if (argument == "--idle") {
      const std::size_t comma = value.find(',');
      options.idleSeconds = {std::stoi(value.substr(0, comma)), std::stoi(value.substr(comma + 1))};
    } else if (argument == "--click") {
      const std::size_t comma = value.find(',');
      options.click = {std::stoi(value.substr(0, comma)), std::stoi(value.substr(comma + 1))};
    }
  }
  std::cerr << "usage: x_watch [--type TEXT] [--click X,Y] [--dialogs N] [--idle SETTLE,COUNT] -- "
               "PROGRAM [ARGS...]\n";
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::cerr << "x_watch: cannot connect to the X server in DISPLAY\n";
    return 1;
  }
  Watcher watcher(connection);
  if (!watcher.Prepare()) {
    return 1;
  }
  watcher.Start(options->program);
  if (!watcher.WaitForWindow()) {
    std::cerr << "x_watch: the program's window did not appear\n";
    watcher.Stop();
    return 1;
  }
  watcher.PrintStartup();
  watcher.Idle(1000);
  watcher.PrintMemory("startup");

  int exitCode = 0;
  if (options->idleSeconds) {
    watcher.Focus();
    std::cout << "idle_wakeups_per_s="
              << watcher.IdleWakeupsPerSecond(options->idleSeconds->first,
                                              options->idleSeconds->second)
              << '\n';
  }
  if (options->dialogs > 0 && options->click) {
    watcher.Focus();
    watcher.Idle(200);
    watcher.Type(options->text);
    for (int dialog = 1; dialog <= options->dialogs; ++dialog) {
      const std::optional<double> latency =
          watcher.ClickForDialog(options->click->first, options->click->second);
      if (!latency) {
        std::cerr << "x_watch: no dialog opened for click " << dialog << '\n';
        exitCode = 1;
        break;
      }
      std::cout << "dialog_" << dialog << "_ms=" << *latency << '\n';
      if (dialog == 1) {
        watcher.Idle(1000);
        watcher.PrintMemory("after_dialog");
      }
    }
  }
  watcher.Stop();
  xcb_disconnect(connection);
  return exitCode;
}
