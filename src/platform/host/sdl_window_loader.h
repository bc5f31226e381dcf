// The window host lives in a module of its own, piekarnia-window.so, that main loads
// only to open a window: a headless run never maps SDL2 and the fifty-odd libraries
// behind it (X11, Wayland, PulseAudio, ...), which took most of its start.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/host_settings.h"

namespace host {

inline constexpr const char* kWindowModuleName = "piekarnia-window.so";
// The module's one entry: MakeSdlHost, released (it throws HostError as that does).
inline constexpr const char* kWindowModuleEntry = "PiekarniaMakeWindowHost";
using MakeWindowHostFn = Host* (*)(const HostSettings&);

// Where the module is looked for, in order: beside the program (the build tree), then
// the folder it is installed in, given relative to the program's folder.
std::vector<std::filesystem::path> WindowModulePaths(const std::filesystem::path& program_dir,
                                                     const std::filesystem::path& installed_rel);

// Loads the module (kept for the rest of the run: the host's code is in it) and makes
// the window host. Throws HostError "cannot open a window: ..." without a module.
std::unique_ptr<Host> LoadWindowHost(const HostSettings& settings);

}  // namespace host
