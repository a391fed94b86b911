#pragma once

#include <string>

// Confines this process for good before it reads the first byte of a scan:
// no new privileges, no core dumps, bounded memory and processor time, no
// file system at all (Landlock, where the kernel has it), and a system-call
// filter that lets through only what decoding and the messages need. Opening
// a file by its path is refused with EACCES; any other call outside the
// filter (sockets, starting a program, tracing) kills the process with
// SIGSYS. Returns empty, or why the process could not be confined, in which
// case it must not go on.
std::string EnterSandbox();
