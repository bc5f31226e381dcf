#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace reliability {
namespace fs = std::filesystem;

fs::path ProgramPath() { return PIEKARNIA_PROGRAM; }

Outcome RunPiekarnia(const Child& child) {
  TempDir err_dir;
  const fs::path err_path = err_dir.path() / "stderr.txt";
  std::vector<std::string> argv_text{ProgramPath().string()};
  argv_text.insert(argv_text.end(), child.args.begin(), child.args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(err, 2);
    for (const auto& [name, value] : child.env) {
      if (value.empty())
        ::unsetenv(name.c_str());
      else
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    if (child.run_as_uid && (::setgid(*child.run_as_uid) != 0 || ::setuid(*child.run_as_uid) != 0))
      ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }

  Outcome out;
  const auto start = std::chrono::steady_clock::now();
  int wstatus = 0;
  bool killed = false;
  for (;;) {
    const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!killed && child.kill_after_seconds > 0 && seconds >= child.kill_after_seconds) {
      ::kill(pid, SIGKILL);
      killed = true;
    }
    if (!killed && seconds >= child.hang_seconds) {
      ::kill(pid, SIGKILL);
      killed = true;
      out.hung = true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(killed ? 1000 : 200));
  }
  if (WIFEXITED(wstatus)) out.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) out.signal = WTERMSIG(wstatus);
  out.stderr_text = ReadFile(err_path);
  return out;
}

}  // namespace reliability
