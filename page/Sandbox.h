#pragma once

#include <string>
#include <vector>

// Confines this process for good before it reads the first byte of a scan:
// no new privileges, no core dumps, bounded memory and processor time, and a
// system-call filter that lets through only what decoding and the messages
// need; any call outside it (sockets, starting a program, tracing) kills the
// process with SIGSYS. Where the kernel has Landlock, the file system is
// shut away but for reading the folders in `readable` (the fonts a PDF may
// name without holding them), and a file may be opened by its path for
// reading only; where it has not, opening any file by its path is refused.
// Returns empty, or why the process could not be confined, in which case it
// must not go on.
std::string EnterSandbox(const std::vector<std::string>& readable);
