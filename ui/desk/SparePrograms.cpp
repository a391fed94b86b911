/*
 * Keeps at most one waiting page client for each kind of work, in a map whose keys are fixed by
 * the constructor. Refill fills empty places through Start, and Take empties one by handing its
 * client to a new owner. A client that ends while waiting is replaced from its own Ended signal.
 */
#include "SparePrograms.h"

#include <utility>

TSparePrograms::TSparePrograms(QString program, std::vector<TPageClient::TWork> works,
                               QObject* parent)
    : QObject(parent), program_(std::move(program)) {
  for (const TPageClient::TWork work : works) {
    spares_.emplace(work, TSpare{});
  }
}

TPageClient* TSparePrograms::Take(TPageClient::TWork work, QObject* owner) {
  const auto spare = spares_.find(work);
  if (spare == spares_.end() || spare->second.client == nullptr) {
    return new TPageClient(program_, work, owner);
  }
  TPageClient* client = std::exchange(spare->second.client, nullptr);
  spare->second.restarts = 0;
  // Without this, the end of a client already given away would still be handled here, on a place
  // now empty or holding another.
  client->disconnect(this);
  client->setParent(owner);
  return client;
}

void TSparePrograms::Refill() {
  for (auto& [work, spare] : spares_) {
    if (spare.client == nullptr && !spare.givenUp) {
      Start(work);
    }
  }
}

void TSparePrograms::Start(TPageClient::TWork work) {
  TSpare& spare = spares_.at(work);
  auto* client = new TPageClient(program_, work, this);
  if (!client->Start()) {
    delete client;
    spare.givenUp = true;
    return;
  }
  spare.client = client;
  connect(client, &TPageClient::Ended, this, [this, work] {
    TSpare& ended = spares_.at(work);
    // Gone once the event that told its end is done with.
    ended.client->deleteLater();
    ended.client = nullptr;
    // With a limit of 3, the first three ends each start another client; the fourth gives the work
    // up, and Refill then passes it by.
    if (++ended.restarts > kMostRestarts) {
      ended.givenUp = true;
      return;
    }
    Start(work);
  });
}

std::vector<pid_t> TSparePrograms::Processes() const {
  std::vector<pid_t> running;
  for (const auto& [work, spare] : spares_) {
    if (spare.client != nullptr) {
      if (const std::optional<pid_t> pid = spare.client->ProcessId()) {
        running.push_back(*pid);
      }
    }
  }
  return running;
}
