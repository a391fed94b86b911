/*
 * Sends requests to a page program over a socket and turns its replies into signals, with latest_
 * as the one request that still counts and sent_ as the queue of serials under way. Ask replaces
 * latest_ and sends it when there is room; ReadReplies takes packets off the socket, and Reply
 * matches them to the front of sent_ before Deliver or Fail emits. A reply that names page files
 * goes through OpenPageFiles and leads to another send. Stop ends the process, then fails the
 * latest request or tries it on a fresh process. UpdateDeadline has to follow changes to sent_, as
 * it times the front of that queue.
 */
#include "PageClient.h"

#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <variant>

#include "PacketChannel.h"
#include "PageImage.h"
#include "ReadOnlyScan.h"

namespace {

TPageProblem ProblemOfReply(const TFailedReply& reply) {
  switch (reply.reason) {
    case TPageFailure::Encrypted:
      return {TPageProblemKind::Encrypted, 0, 0};
    case TPageFailure::TooLarge:
      // The one failure that carries numbers from the reply: the full size of the page.
      return {TPageProblemKind::TooLarge, reply.fullWidth, reply.fullHeight};
    case TPageFailure::GivenUp:
      return {TPageProblemKind::GivenUp, 0, 0};
    case TPageFailure::NotAScan:
      return {TPageProblemKind::NotAScan, 0, 0};
    case TPageFailure::Refused:
      return {TPageProblemKind::Refused, 0, 0};
    case TPageFailure::NoTextLayer:
      return {TPageProblemKind::NoTextLayer, 0, 0};
    case TPageFailure::NeedsFiles:
    case TPageFailure::NotReadable:
    case TPageFailure::None:
      break;
  }
  return {TPageProblemKind::NotReadable, 0, 0};
}

}  // namespace

TPageClient::TPageClient(QString program, TWork work, QObject* parent)
    : QObject(parent), program_(std::move(program)), work_(work), deadline_(new QTimer(this)) {
  deadline_->setSingleShot(true);
  connect(deadline_, &QTimer::timeout, this, [this] {
    // The time allowed, 90 seconds for a book and 10 otherwise, goes with the problem. Stop
    // reports it only when the overdue request is the latest one.
    Stop(TPageProblem{TPageProblemKind::TimedOut, static_cast<long>(MostTime().count()), 0});
  });
}

TPageClient::~TPageClient() = default;

std::optional<pid_t> TPageClient::ProcessId() const {
  return process_ ? std::optional<pid_t>(process_->Pid()) : std::nullopt;
}

void TPageClient::Ask(const TOpenScan& scan, int page, int width, const TPageArea& area,
                      const std::string& languages) {
  latest_ = TAsked{scan, page, width, area, languages, ++serial_};
  if (!process_ && !Start()) {
    return;
  }
  SendWhatWaits();
  UpdateDeadline();
}

void TPageClient::Forget() {
  latest_.reset();
  // With nothing under way the page program is idle and is kept for the next request.
  if (!sent_.empty()) {
    process_.reset();
    sent_.clear();
  }
  UpdateDeadline();
}

bool TPageClient::Start() {
  if (process_) {
    return true;
  }
  auto started = TPageProcess::Start(
      program_, this, [this] { ReadReplies(); }, [this] { ProcessEnded(); });
  if (auto* problem = std::get_if<TPageProblem>(&started)) {
    // Fail also drops latest_, so a request that found no page program to run it is answered here,
    // and callers only have to return.
    Fail(*problem);
    return false;
  }
  process_ = std::get<std::unique_ptr<TPageProcess>>(std::move(started));
  sent_.clear();
  return true;
}

void TPageClient::SendWhatWaits() {
  // One page drawn and one waiting at the most: a later page asked for in
  // the meantime replaces the one waiting, never adds to it.
  if (!process_ || !latest_ || sent_.size() >= 2 ||
      (!sent_.empty() && sent_.back() == latest_->serial)) {
    return;
  }
  if (Send(*latest_)) {
    return;
  }
  // A page program that takes no request has ended, or is ending: a fresh
  // one is asked, once.
  process_.reset();
  sent_.clear();
  // A failed Start has already reported its problem, so only a second refused send is reported
  // below.
  if (Start() && !Send(*latest_)) {
    process_.reset();
    sent_.clear();
    Fail({TPageProblemKind::NotUnderstood, 0, 0});
  }
}

bool TPageClient::Send(const TAsked& asked) {
  TRequestHead head{static_cast<std::uint32_t>(asked.scan.kind), asked.serial, asked.scan.document,
                    asked.page};
  // The scan's own descriptor goes first, then those of the page files in the order of their names
  // in head.files, so that names and descriptors can be paired.
  std::vector<int> fds{asked.scan.file->Get()};
  for (const auto& [name, file] : asked.files) {
    head.files.push_back(name);
    fds.push_back(file->Get());
  }
  TPageRequest request = TFactsRequest{head};
  if (work_ == TWork::Draw) {
    request = TDrawRequest{head, asked.width};
  } else if (work_ == TWork::ReadText) {
    request = TTextRequest{head, asked.area, asked.languages};
  } else if (work_ == TWork::ReadBook) {
    request = TBookRequest{head, kBookFirstPages, kBookLastPages, asked.languages};
  }
  if (SendPacket(process_->Socket(), EncodePageRequest(request), fds) != 0) {
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  // A request sent behind another does not restart the clock of the one in front; its own time
  // starts when Reply takes that one off the queue.
  if (sent_.empty()) {
    frontSince_ = now;
  }
  lastSentAt_ = now;
  sent_.push_back(asked.serial);
  return true;
}

void TPageClient::ReadReplies() {
  // Reply and Stop can end the process or replace it, so process_ is looked at afresh before each
  // packet.
  while (process_) {
    TPacket packet;
    switch (ReceivePacket(process_->Socket(), kPageReplySize, packet)) {
      case TReceive::Nothing:
        return;
      case TReceive::Closed:
      case TReceive::Failed:
        // The page program is ending; its end is read from its process.
        process_->StopReading();
        return;
      case TReceive::Packet:
        break;
    }
    const std::optional<TPageReply> reply = DecodePageReply(packet.bytes);
    if (packet.malformed || !reply) {
      Stop(TPageProblem{TPageProblemKind::NotUnderstood, 0, 0});
      return;
    }
    Reply(*reply, std::move(packet.fd));
  }
}

void TPageClient::Reply(const TPageReply& reply, TUniqueFd memory) {
  const auto* failed = std::get_if<TFailedReply>(&reply);
  const bool answers = work_ == TWork::Draw       ? std::holds_alternative<TDrawnReply>(reply)
                       : work_ == TWork::ReadText ? std::holds_alternative<TTextReply>(reply)
                       : work_ == TWork::ReadBook ? std::holds_alternative<TBookReply>(reply)
                                                  : std::holds_alternative<TFactsReply>(reply);
  const TReplyHead& head = HeadOf(reply);
  const bool asksFiles = std::holds_alternative<TFilesReply>(reply);
  // Replies must come in the order of the requests, be of the kind this client's work brings, a
  // request for files or a failure, and bring no memory with a failure. Anything else ends the
  // page program.
  if (sent_.empty() || head.serial != sent_.front() ||
      (failed == nullptr && !answers && !asksFiles) || (failed != nullptr && memory.Valid())) {
    Stop(TPageProblem{TPageProblemKind::NotUnderstood, 0, 0});
    return;
  }
  sent_.pop_front();
  frontSince_ = std::chrono::steady_clock::now();
  // A reply to an older request only makes room in the queue; what it brings is dropped.
  if (latest_ && head.serial == latest_->serial) {
    const auto* files = std::get_if<TFilesReply>(&reply);
    if (failed != nullptr) {
      Fail(ProblemOfReply(*failed), head.pages);
    } else if (files != nullptr) {
      if (!OpenPageFiles(*files, memory.Get())) {
        return;
      }
    } else if (!Deliver(reply, memory.Get())) {
      // Fail comes first, to pass on the reply's count of pages. It lets latest_ go, so Stop does
      // not report the same request again.
      Fail({TPageProblemKind::NotUnderstood, 0, 0}, head.pages);
      Stop(std::nullopt);
      return;
    }
  }
  SendWhatWaits();
  UpdateDeadline();
}

bool TPageClient::OpenPageFiles(const TFilesReply& reply, int memory) {
  // Each asking brings other files, or the page program is not asking
  // for what its pages need.
  constexpr int kMostAskings = 64;
  const std::optional<std::string> text = PageTextOf(reply.bytes, memory);
  std::optional<std::vector<std::string>> names =
      text ? PageFileNames(*text) : std::optional<std::vector<std::string>>();
  // The count is raised only once the other checks pass, and stays with the request when it is
  // sent again: the 64th asking is still served, the 65th fails.
  if (latest_->scan.kind != TScanKind::DjVu || !names || names->empty() ||
      names->size() > kMostPageFiles || ++latest_->filesAsked > kMostAskings) {
    Fail({TPageProblemKind::NotUnderstood, 0, 0}, reply.head.pages);
    Stop(std::nullopt);
    return false;
  }
  // The request goes again with just the files named in this reply; those opened for an earlier
  // asking are let go.
  latest_->files.clear();
  for (const std::string& name : *names) {
    std::variant<TUniqueFd, TPageProblem> opened =
        latest_->scan.folder ? OpenPageFile(latest_->scan.folder->Get(), name)
                             : TPageProblem{TPageProblemKind::PageFileMissing, ENOENT, 0, name};
    if (auto* problem = std::get_if<TPageProblem>(&opened)) {
      // A file that cannot be opened fails the request but leaves the page program running, unlike
      // a malformed asking. Reply returns at once on false, so the queue and the deadline are seen
      // to here.
      Fail(*problem, reply.head.pages);
      SendWhatWaits();
      UpdateDeadline();
      return false;
    }
    latest_->files.emplace_back(
        name, std::make_shared<const TUniqueFd>(std::get<TUniqueFd>(std::move(opened))));
  }
  // Asked again as a request of its own, with the files.
  latest_->serial = ++serial_;
  return true;
}

bool TPageClient::Deliver(const TPageReply& reply, int memory) {
  const int pages = HeadOf(reply).pages;
  if (const auto* facts = std::get_if<TFactsReply>(&reply)) {
    const std::optional<std::string> text = PageTextOf(facts->bytes, memory);
    const std::optional<TPageInfo> info = text ? ReadPageInfo(*text) : std::nullopt;
    if (!info) {
      return false;
    }
    // The request is let go only once the reply has proved readable, since on false the caller
    // still has to fail it, and before the signal, so that a slot may call Ask without its new
    // request being wiped. The other kinds of reply below keep the same order.
    latest_.reset();
    emit InfoRead(*info, pages);
    return true;
  }
  if (const auto* book = std::get_if<TBookReply>(&reply)) {
    const std::optional<std::string> text = PageTextOf(book->bytes, memory);
    const std::optional<TBookPages> read = text ? ReadBookPages(*text) : std::nullopt;
    if (!read) {
      return false;
    }
    latest_.reset();
    emit BookRead(*read, pages);
    return true;
  }
  if (const auto* read = std::get_if<TTextReply>(&reply)) {
    const std::optional<std::string> text = PageTextOf(read->bytes, memory);
    if (!text) {
      return false;
    }
    latest_.reset();
    emit TextRead(QString::fromStdString(*text), pages, read->source == TTextSource::Recognised);
    return true;
  }
  const QImage page = PageImageOf(std::get<TDrawnReply>(reply), memory);
  if (page.isNull()) {
    return false;
  }
  latest_.reset();
  emit Drawn(page, pages);
  return true;
}

void TPageClient::ProcessEnded() {
  if (!process_) {
    return;
  }
  // What it answered before it ended counts.
  ReadReplies();
  if (!process_) {
    return;
  }
  if (const std::optional<TPageProblem> end = process_->End()) {
    // Taken before Stop, which clears sent_ and may clear latest_ or start a fresh process.
    const bool idle = !latest_ && sent_.empty();
    Stop(*end);
    if (idle) {
      emit Ended();
    }
  }
}

void TPageClient::Stop(std::optional<TPageProblem> problem) {
  // With 5 and 6 sent and 6 the latest, the program ended over 5, so 6 goes to a fresh one. With
  // only 6 sent, it ended over 6 itself, which fails rather than being tried again.
  const bool latestDrawn = latest_ && !sent_.empty() && sent_.front() == latest_->serial;
  process_.reset();
  sent_.clear();
  if (latestDrawn) {
    Fail(problem.value_or(TPageProblem{TPageProblemKind::NotUnderstood, 0, 0}));
  } else if (latest_ && Start()) {
    // The page program ended over a page no longer wanted: a fresh one
    // draws the latest.
    SendWhatWaits();
  }
  UpdateDeadline();
}

void TPageClient::Fail(const TPageProblem& problem, int pages) {
  // Cleared before the signal, so that a request made by a slot is kept.
  latest_.reset();
  emit Failed(problem, pages);
}

void TPageClient::UpdateDeadline() {
  if (!process_ || sent_.empty()) {
    deadline_->stop();
    return;
  }
  auto due = frontSince_ + MostTime();
  // A page drawn that a later one made moot has a second to give up.
  if (!latest_ || sent_.front() != latest_->serial) {
    // If a page begun at 0 s is made moot by one sent at 4 s, it is due at 5 s instead of 10 s.
    // Made moot at 9.5 s, it is still due at 10 s, as giving up never extends the time.
    due = std::min(due, std::max(frontSince_, lastSentAt_) + kMostGivingUpTime);
  }
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
  // A time already past becomes 0, which fires the timer as soon as the event loop comes round.
  deadline_->start(std::max<std::chrono::milliseconds>(left, std::chrono::milliseconds(0)));
}

std::chrono::seconds TPageClient::MostTime() const {
  return work_ == TWork::ReadBook ? kMostBookReadingTime : kMostDrawingTime;
}
