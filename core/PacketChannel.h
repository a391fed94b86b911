#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "UniqueFd.h"

// One packet of a SOCK_SEQPACKET socket, with the file descriptor that came
// with it, if any.
struct TPacket {
  std::vector<std::uint8_t> bytes;
  TUniqueFd fd;
  // More than one descriptor came, or the packet or its descriptors were cut
  // short; those that came are closed.
  bool malformed = false;
};

// Sends `bytes` as one packet on `socket`, with `fd` when it is 0 or more.
// Returns 0, or the system's error number.
int SendPacket(int socket, std::span<const std::uint8_t> bytes, int fd = -1);

// What a receive found.
enum class TReceive { Packet, Nothing, Closed, Failed };

// Takes the next packet from `socket`, of `most` bytes at the most, into
// `packet`. Nothing when a non-blocking socket has none yet; Closed when the
// other end is gone. Descriptors come close-on-exec.
TReceive ReceivePacket(int socket, std::size_t most, TPacket& packet);
