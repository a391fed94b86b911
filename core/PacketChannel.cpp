/*
 * Sends and receives single packets together with file descriptors, which travel as SCM_RIGHTS
 * control data beside the bytes. Both SendPacket forms end in the one that takes a span.
 * ReceivePacket takes ownership of the descriptors that arrive or closes them, and a packet that
 * breaks the limits is still returned, marked malformed and without descriptors.
 */
#include "PacketChannel.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

int SendPacket(int socket, std::span<const std::uint8_t> bytes, int fd) {
  return fd >= 0 ? SendPacket(socket, bytes, std::span<const int>(&fd, 1))
                 : SendPacket(socket, bytes, std::span<const int>());
}

int SendPacket(int socket, std::span<const std::uint8_t> bytes, std::span<const int> fds) {
  // The control buffer below has room for this many, so the check must come before the copy.
  if (fds.size() > kMostPacketDescriptors) {
    return EINVAL;
  }
  // iovec has no const form; sendmsg only reads the bytes.
  iovec data{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(kMostPacketDescriptors * sizeof(int))] = {};
  if (!fds.empty()) {
    message.msg_control = control;
    // The buffer's length counts the padding after the data (CMSG_SPACE), while the header's own
    // length does not (CMSG_LEN).
    message.msg_controllen = CMSG_SPACE(fds.size() * sizeof(int));
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(fds.size() * sizeof(int));
    std::memcpy(CMSG_DATA(header), fds.data(), fds.size() * sizeof(int));
  }
  ssize_t sent = 0;
  // MSG_NOSIGNAL makes a closed other end an EPIPE error instead of a SIGPIPE that could end the
  // process.
  do {
    sent = sendmsg(socket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  if (sent < 0) {
    return errno;
  }
  return static_cast<std::size_t>(sent) == bytes.size() ? 0 : EMSGSIZE;
}

TReceive ReceivePacket(int socket, std::size_t most, TPacket& packet, std::size_t mostFds) {
  packet = TPacket{};
  // One byte more than allowed tells a packet that is too long.
  packet.bytes.resize(most + 1);
  iovec data{packet.bytes.data(), packet.bytes.size()};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  // Room for a few descriptors more than taken, so that a sender that
  // sends more is seen.
  alignas(cmsghdr) char control[CMSG_SPACE((kMostPacketDescriptors + 4) * sizeof(int))] = {};
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t received = 0;
  // MSG_DONTWAIT means this does not wait even on a blocking socket; an empty queue gives Nothing.
  do {
    received = recvmsg(socket, &message, MSG_CMSG_CLOEXEC | MSG_DONTWAIT);
  } while (received < 0 && errno == EINTR);
  if (received < 0) {
    return errno == EAGAIN || errno == EWOULDBLOCK ? TReceive::Nothing : TReceive::Failed;
  }
  // No bytes and no control data is how a closed end reads. An empty packet that brings
  // descriptors goes on as a packet.
  if (received == 0 && message.msg_controllen == 0) {
    return TReceive::Closed;
  }
  packet.bytes.resize(static_cast<std::size_t>(received));
  // With `most` 100, a packet of 101 bytes fits the buffer and is caught by its size, and one of
  // 102 by MSG_TRUNC. MSG_CTRUNC tells of descriptors that did not fit.
  packet.malformed =
      (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0 || packet.bytes.size() > most;
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) {
      packet.malformed = true;
      continue;
    }
    // What the header's length leaves after the header itself is the descriptors, one int each.
    const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (std::size_t i = 0; i < count; ++i) {
      int fd = -1;
      std::memcpy(&fd, CMSG_DATA(header) + i * sizeof(int), sizeof fd);
      if (!packet.fd.Valid()) {
        packet.fd.Reset(fd);
      } else if (packet.more.size() + 1 < mostFds) {
        packet.more.emplace_back(fd);
      } else {
        close(fd);
        packet.malformed = true;
      }
    }
  }
  // Done after the loop, so that descriptors taken before the fault was seen are closed too. The
  // caller must look at `malformed`, as the result is still Packet.
  if (packet.malformed) {
    packet.fd.Reset();
    packet.more.clear();
  }
  return TReceive::Packet;
}
