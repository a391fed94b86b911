#include "Sandbox.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <dirent.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// The most address space the page program may have: a page of
// kMostPagePixels at four bytes each, drawn, copied and shared, with the
// decoders' own, fits easily.
constexpr rlim_t kMostAddressSpace = 4ULL << 30;
// The processor time of one page program in all; one that has used it up
// ends, and the window starts a fresh one for the next page.
constexpr rlim_t kMostProcessorSeconds = 30 * 60;
// The descriptors it may hold: the socket, a scan, the page files of an
// indirect DjVu that one request brings, its page's memory, and the
// decoders' own.
constexpr rlim_t kMostDescriptors = 64;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

bool Limit(int resource, rlim_t most) {
  const rlimit limit{most, most};
  return setrlimit(resource, &limit) == 0;
}

std::string SetLimits() {
  // AddressSanitizer reserves terabytes of address space for its shadow, so
  // under it the memory bound is left to the window's supervision.
  if (!kSanitized && !Limit(RLIMIT_AS, kMostAddressSpace)) {
    return "cannot bound the address space";
  }
  // No bound on the size of files: the page's shared memory is one.
  if (!Limit(RLIMIT_CPU, kMostProcessorSeconds) || !Limit(RLIMIT_CORE, 0) ||
      !Limit(RLIMIT_NOFILE, kMostDescriptors)) {
    return "cannot set the process's limits";
  }
  return {};
}

// Rights over files of each Landlock version, handled with no rule that
// grants any: the process may then reach no file by its path at all.
std::uint64_t FileRightsOfVersion(long version) {
  constexpr std::uint64_t kTruncate = 1ULL << 14;     // version 3
  constexpr std::uint64_t kIoctlDevice = 1ULL << 15;  // version 5
  std::uint64_t rights = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
  if (version >= 2) {
    rights |= LANDLOCK_ACCESS_FS_REFER;
  }
  if (version >= 3) {
    rights |= kTruncate;
  }
  if (version >= 5) {
    rights |= kIoctlDevice;
  }
  return rights;
}

// The first Landlock version that restricts every thread of a process
// at once, and the flag that asks it to.
constexpr long kThreadsTogether = 8;
constexpr unsigned kRestrictThreads = 1U << 3;

// The threads of this process, or 0 when they cannot be counted.
int ThreadCount() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) {
    return 0;
  }
  int count = 0;
  while (const dirent* entry = readdir(tasks)) {
    count += entry->d_name[0] != '.' ? 1 : 0;
  }
  closedir(tasks);
  return count;
}

// Lets the Landlock rule set `ruleset` read what is beneath `folder`.
void LetRead(long ruleset, const std::string& folder) {
  const int fd = open(folder.c_str(), O_PATH | O_CLOEXEC | O_DIRECTORY);
  if (fd < 0) {
    return;
  }
  landlock_path_beneath_attr beneath{};
  beneath.allowed_access = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;
  beneath.parent_fd = fd;
  syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
  close(fd);
}

// True once the process is shut out of the file system but for reading
// `readable`; false where the kernel has no Landlock, said once on standard
// error.
bool ShutOutFiles(const std::vector<std::string>& readable, std::string& error) {
  const long version =
      syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  if (version < 1) {
    std::fputs(
        "quillory-page: this kernel has no Landlock; the page program is confined by its "
        "system-call filter alone\n",
        stderr);
    return false;
  }
  landlock_ruleset_attr attributes{};
  attributes.handled_access_fs = FileRightsOfVersion(version);
  const long ruleset = syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0);
  if (ruleset < 0) {
    error = std::string("cannot make a Landlock rule set: ") + std::strerror(errno);
    return false;
  }
  for (const std::string& folder : readable) {
    LetRead(ruleset, folder);
  }
  // Every thread of the process enters it at once; a kernel that cannot
  // do that sees it entered by a process of one thread alone, or not at
  // all.
  if (version < kThreadsTogether && ThreadCount() != 1) {
    close(static_cast<int>(ruleset));
    error = "cannot enter Landlock with every thread";
    return false;
  }
  const long restricted = syscall(SYS_landlock_restrict_self, ruleset,
                                  version >= kThreadsTogether ? kRestrictThreads : 0U);
  close(static_cast<int>(ruleset));
  if (restricted != 0) {
    error = std::string("cannot enter Landlock: ") + std::strerror(errno);
    return false;
  }
  return true;
}

struct TReleaseFilter {
  void operator()(scmp_filter_ctx filter) const { seccomp_release(filter); }
};

// The calls decoding, threads, memory and the messages need.
constexpr int kAllowed[] = {
    SCMP_SYS(read),
    SCMP_SYS(readv),
    SCMP_SYS(pread64),
    SCMP_SYS(preadv),
    SCMP_SYS(write),
    SCMP_SYS(writev),
    SCMP_SYS(lseek),
    SCMP_SYS(close),
    SCMP_SYS(fstat),
    SCMP_SYS(newfstatat),
    // Poppler lists its data folders (poppler-data's nameToUnicode, cMap)
    // each time it starts reading: folders Landlock lets it open.
    SCMP_SYS(getdents64),
    SCMP_SYS(statx),
    SCMP_SYS(fcntl),
    SCMP_SYS(dup),
    SCMP_SYS(mmap),
    SCMP_SYS(munmap),
    SCMP_SYS(mprotect),
    SCMP_SYS(mremap),
    SCMP_SYS(madvise),
    SCMP_SYS(brk),
    SCMP_SYS(futex),
    SCMP_SYS(set_robust_list),
    SCMP_SYS(rseq),
    SCMP_SYS(exit),
    SCMP_SYS(exit_group),
    SCMP_SYS(rt_sigaction),
    SCMP_SYS(rt_sigprocmask),
    SCMP_SYS(rt_sigreturn),
    SCMP_SYS(sigaltstack),
    SCMP_SYS(getpid),
    SCMP_SYS(gettid),
    SCMP_SYS(getuid),
    SCMP_SYS(geteuid),
    SCMP_SYS(getgid),
    SCMP_SYS(getegid),
    SCMP_SYS(clock_gettime),
    SCMP_SYS(clock_getres),
    SCMP_SYS(clock_nanosleep),
    SCMP_SYS(nanosleep),
    SCMP_SYS(gettimeofday),
    SCMP_SYS(sched_yield),
    SCMP_SYS(sched_getaffinity),
    SCMP_SYS(getrandom),
    SCMP_SYS(memfd_create),
    SCMP_SYS(ftruncate),
    SCMP_SYS(poll),
    SCMP_SYS(ppoll),
    SCMP_SYS(recvmsg),
    SCMP_SYS(sendmsg),
    SCMP_SYS(getrusage),
    SCMP_SYS(sysinfo),
    SCMP_SYS(uname),
    SCMP_SYS(membarrier),
    SCMP_SYS(eventfd2),
};

// Calls the sanitizers make besides, in their builds: a pipe to test
// whether memory can be read.
constexpr int kAllowedWhenSanitized[] = {SCMP_SYS(pipe2)};

// Calls about files by their paths, or about the terminal: refused with an
// error the decoders take in their stride.
constexpr struct {
  int call;
  int error;
} kRefused[] = {
    {SCMP_SYS(openat2), ENOSYS},
    {SCMP_SYS(creat), EACCES},
    {SCMP_SYS(access), EACCES},
    {SCMP_SYS(faccessat), EACCES},
    {SCMP_SYS(faccessat2), EACCES},
    {SCMP_SYS(readlink), EACCES},
    {SCMP_SYS(readlinkat), EACCES},
    {SCMP_SYS(ioctl), ENOTTY},
    {SCMP_SYS(getcwd), EACCES},
    // glibc falls back to clone, whose flags the filter can see.
    {SCMP_SYS(clone3), ENOSYS},
};

// Opening a file by its path: for reading only, and only where Landlock
// keeps it to the folders let read; refused with EACCES otherwise.
int FilterOpening(scmp_filter_ctx filter, bool landlocked) {
  constexpr scmp_datum_t kWriting = O_ACCMODE | O_CREAT | O_TRUNC | O_APPEND;
  constexpr scmp_datum_t kRefusedFlags[] = {O_WRONLY, O_RDWR,  O_ACCMODE,
                                            O_CREAT,  O_TRUNC, O_APPEND};
  const auto refusal = SCMP_ACT_ERRNO(EACCES);
  int failed = 0;
  for (const auto& [call, flags] :
       {std::pair{SCMP_SYS(open), 1U}, std::pair{SCMP_SYS(openat), 2U}}) {
    if (!landlocked) {
      failed |= seccomp_rule_add(filter, refusal, call, 0);
      continue;
    }
    failed |= seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1,
                               scmp_arg_cmp{flags, SCMP_CMP_MASKED_EQ, kWriting, 0});
    for (const scmp_datum_t bits : kRefusedFlags) {
      const scmp_datum_t mask = bits & O_ACCMODE ? O_ACCMODE : bits;
      failed |= seccomp_rule_add(filter, refusal, call, 1,
                                 scmp_arg_cmp{flags, SCMP_CMP_MASKED_EQ, mask, bits});
    }
  }
  return failed;
}

std::string FilterSystemCalls(bool landlocked) {
  const std::unique_ptr<void, TReleaseFilter> filter(seccomp_init(SCMP_ACT_KILL_PROCESS));
  if (!filter) {
    return "cannot make a system-call filter";
  }
  int failed = 0;
  for (const int call : kAllowed) {
    failed |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, call, 0);
  }
  if (kSanitized) {
    for (const int call : kAllowedWhenSanitized) {
      failed |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, call, 0);
    }
    // They also ask whether the process may dump its core.
    failed |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(prctl), 1,
                               scmp_arg_cmp{0, SCMP_CMP_EQ, PR_GET_DUMPABLE, 0});
  }
  for (const auto& refused : kRefused) {
    failed |= seccomp_rule_add(
        filter.get(), SCMP_ACT_ERRNO(static_cast<std::uint32_t>(refused.error)), refused.call, 0);
  }
  failed |= FilterOpening(filter.get(), landlocked);
  // New threads, never new processes.
  failed |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                             scmp_arg_cmp{0, SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD});
  // Threads may name themselves, and nothing more of what prctl does.
  for (const int option : {PR_SET_NAME, PR_GET_NAME}) {
    failed |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(prctl), 1,
                               scmp_arg_cmp{0, SCMP_CMP_EQ, static_cast<scmp_datum_t>(option), 0});
  }
  // Signals to its own threads only, as abort() and the threads use them.
  failed |= seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1,
                             scmp_arg_cmp{0, SCMP_CMP_EQ, static_cast<scmp_datum_t>(getpid()), 0});
  // Loaded into every thread of the process at once.
  failed |= seccomp_attr_set(filter.get(), SCMP_FLTATR_CTL_TSYNC, 1);
  if (failed != 0) {
    return "cannot add to the system-call filter";
  }
  if (seccomp_load(filter.get()) != 0) {
    return "cannot load the system-call filter";
  }
  return {};
}

}  // namespace

std::string EnterSandbox(const std::vector<std::string>& readable) {
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) {
    return "cannot give up privileges";
  }
  if (std::string error = SetLimits(); !error.empty()) {
    return error;
  }
  std::string error;
  const bool landlocked = ShutOutFiles(readable, error);
  if (!error.empty()) {
    return error;
  }
  return FilterSystemCalls(landlocked);
}
