#include "StateFolder.h"

#include <filesystem>

std::string StateFolder(const char* xdgStateHome, const char* home) {
  // A relative path in the variable is ignored, as XDG_STATE_HOME is
  // meant to be read: only an absolute one names a folder.
  if (xdgStateHome != nullptr && xdgStateHome[0] == '/') {
    return (std::filesystem::path(xdgStateHome) / "quillory").string();
  }
  if (home != nullptr && home[0] == '/') {
    return (std::filesystem::path(home) / ".local" / "state" / "quillory").string();
  }
  return {};
}
