// Loaded into session_bench with LD_PRELOAD: makes each statx of a file in
// a folder whose path holds "/slow-folder/" take a millisecond more, as on a
// slow network share, so that the bench can show that opening such a
// folder never holds up the window.

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>

extern "C" int statx(int dirfd, const char* path, int flags, unsigned int mask,
                     struct statx* status) {
  using TStatx = int (*)(int, const char*, int, unsigned int, struct statx*);
  static const auto real = reinterpret_cast<TStatx>(dlsym(RTLD_NEXT, "statx"));
  if (std::strstr(path, "/slow-folder/") != nullptr) {
    const timespec delay{0, 1000000};
    nanosleep(&delay, nullptr);
  }
  return real(dirfd, path, flags, mask, status);
}
