#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "UniqueFd.h"

// One packet of a SOCK_SEQPACKET socket, with the file descriptor that came
// with it, if any, and those that came after it.
struct TPacket {
  std::vector<std::uint8_t> bytes;
  TUniqueFd fd;
  std::vector<TUniqueFd> more;
  // More descriptors came than the receiver takes, or the packet or its
  // descriptors were cut short; those that came are closed.
  bool malformed = false;
};

// The most descriptors one packet carries.
inline constexpr std::size_t kMostPacketDescriptors = 17;

// Sends `bytes` as one packet on `socket`, with `fd` when it is 0 or more.
// Returns 0, or the system's error number.
int SendPacket(int socket, std::span<const std::uint8_t> bytes, int fd = -1);

// Sends `bytes` with the descriptors `fds`, at most kMostPacketDescriptors.
int SendPacket(int socket, std::span<const std::uint8_t> bytes, std::span<const int> fds);

// What a receive found.
enum class TReceive { Packet, Nothing, Closed, Failed };

// Takes the next packet from `socket`, of `most` bytes at the most and
// `mostFds` descriptors (at most kMostPacketDescriptors), into `packet`. Nothing when a
// non-blocking socket has none yet; Closed when the other end is gone. Descriptors come
// close-on-exec.
TReceive ReceivePacket(int socket, std::size_t most, TPacket& packet, std::size_t mostFds = 1);
