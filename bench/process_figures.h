#pragma once

#include <sys/types.h>

#include <string_view>

// What /proc tells of a running process, for the watchers' reports.

// Prints the process's resident memory as key=value lines, `<when>_VmRSS_kib` and the like for
// VmHWM and RssAnon.
void PrintMemory(pid_t pid, std::string_view when);

// The voluntary context switches of all the process's threads so far: each ends a sleep of its
// thread, so their growth over a while is how often the process woke up.
[[nodiscard]] long VoluntaryContextSwitches(pid_t pid);
