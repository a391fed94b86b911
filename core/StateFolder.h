#pragma once

#include <string>

// The folder where the program keeps what it must remember between runs
// that is no setting, such as the journals of the window's sessions:
// "quillory" in the user's state folder, which is XDG_STATE_HOME
// (`xdgStateHome`) when that is an absolute path, or else ".local/state" in
// the home folder (`home`). Empty when neither is known. Either may be null.
std::string StateFolder(const char* xdgStateHome, const char* home);
