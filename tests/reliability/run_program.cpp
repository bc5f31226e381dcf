#include "run_program.h"

#include <fcntl.h>
#include <grp.h>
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

fs::path ProgramCopyIn(const fs::path& dir) {
  fs::create_directories(dir);
  const fs::path copy = dir / "piekarnia";
  fs::copy_file(ProgramPath(), copy, fs::copy_options::overwrite_existing);
  fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  // Only folders below the temporary directory are opened up, never the user's own.
  const fs::path top = fs::temp_directory_path();
  const fs::path below = dir.lexically_normal().lexically_relative(top);
  if (below.empty() || *below.begin() == "..")
    throw std::runtime_error(dir.string() + " is not below " + top.string());
  for (fs::path at = dir; !at.empty() && at != top && at != at.parent_path(); at = at.parent_path())
    fs::permissions(at, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  return copy;
}

namespace {

Outcome Run(const Child& child, int signal, double signal_after_seconds) {
  TempDir err_dir;
  const fs::path err_path = err_dir.path() / "stderr.txt";
  std::vector<std::string> argv_text{
      (child.program.empty() ? ProgramPath() : child.program).string()};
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
    // Root's own groups go too: the user has only its own rights.
    if (child.run_as_uid && (::setgroups(0, nullptr) != 0 || ::setgid(*child.run_as_uid) != 0 ||
                             ::setuid(*child.run_as_uid) != 0))
      ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }

  Outcome out;
  const auto start = std::chrono::steady_clock::now();
  int wstatus = 0;
  bool killed = false;
  bool signalled = false;
  for (;;) {
    const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (signal != 0 && !signalled && seconds >= signal_after_seconds) {
      ::kill(pid, signal);
      signalled = true;
    }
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
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (WIFEXITED(wstatus)) out.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) out.signal = WTERMSIG(wstatus);
  out.stderr_text = ReadFile(err_path);
  return out;
}

}  // namespace

Outcome RunPiekarnia(const Child& child) { return Run(child, 0, 0); }

Outcome RunPiekarniaSignalled(const Child& child, int signal, double after_seconds) {
  return Run(child, signal, after_seconds);
}

XServer::XServer() {
  int fds[2];
  if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::pipe(fds) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(fds[0]);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    const std::string fd = std::to_string(fds[1]);
    ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
            "-nolisten", "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // The server writes its display number when it is ready.
  char buffer[32] = {};
  const ssize_t n = ::read(fds[0], buffer, sizeof buffer - 1);
  ::close(fds[0]);
  if (n <= 0) return;
  display_.assign(1, ':');
  for (ssize_t i = 0; i < n && buffer[i] != '\n'; ++i) display_.push_back(buffer[i]);
}

XServer::~XServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace reliability
