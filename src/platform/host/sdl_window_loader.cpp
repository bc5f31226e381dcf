#include "platform/host/sdl_window_loader.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

#include "platform/host/host_error.h"

#ifndef PIEKARNIA_MODULE_DIR_FROM_BIN
#define PIEKARNIA_MODULE_DIR_FROM_BIN "../lib/piekarnia"
#endif

namespace host {

std::vector<std::filesystem::path> WindowModulePaths(const std::filesystem::path& program_dir,
                                                     const std::filesystem::path& installed_rel) {
  return {program_dir / kWindowModuleName,
          (program_dir / installed_rel / kWindowModuleName).lexically_normal()};
}

std::unique_ptr<Host> LoadWindowHost(const HostSettings& settings) {
  const auto fail = [](const std::string& reason) {
    return HostError("cannot open a window: " + reason +
                     " (use --headless to run without a display)");
  };
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute()) throw fail("cannot find the program's own folder");
  const auto paths = WindowModulePaths(program.parent_path(), PIEKARNIA_MODULE_DIR_FROM_BIN);
  for (const auto& path : paths) {
    if (!std::filesystem::exists(path, error)) continue;
    void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) throw fail(::dlerror());
    const auto make = reinterpret_cast<MakeWindowHostFn>(::dlsym(module, kWindowModuleEntry));
    if (make == nullptr) throw fail(path.string() + ": no " + kWindowModuleEntry);
    return std::unique_ptr<Host>(make(settings));
  }
  std::string where;
  for (const auto& path : paths)
    where += (where.empty() ? "" : " or ") + path.parent_path().string();
  throw fail(std::string("no ") + kWindowModuleName + " in " + where);
}

}  // namespace host
