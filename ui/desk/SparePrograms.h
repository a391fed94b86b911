#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <map>
#include <vector>

#include "PageClient.h"

// Page programs started ahead, one for each kind of work asked of it, that
// have never been sent a scan: the next scan that needs a page program of
// its own for that work is given the one waiting, its start already paid,
// and another is started once nothing is wanted sooner. A page program
// given still reads that one scan alone for its whole life. One that ends
// while it waits is started again, a few times over at most, so that a
// page program that cannot stay up is not started over and over; one that
// cannot be started at all leaves each scan to start its own.
class TSparePrograms : public QObject {
  Q_OBJECT

 public:
  // The page program that ends while it waits is started again at most
  // this many times in a row.
  static constexpr int kMostRestarts = 3;

  // `program` is the page program to start; `works` the kinds of work
  // that have one waiting.
  TSparePrograms(QString program, std::vector<TPageClient::TWork> works, QObject* parent = nullptr);

  // A client for `work`, now `owner`'s: the one waiting, when there is
  // one, or else a fresh one that starts its page program on the first
  // request.
  TPageClient* Take(TPageClient::TWork work, QObject* owner);
  // Starts a page program for each kind of work that has none waiting.
  void Refill();
  // The page programs that wait.
  std::vector<pid_t> Processes() const;

 private:
  struct TSpare {
    TPageClient* client = nullptr;
    // The page programs ended while waiting since one was last given.
    int restarts = 0;
    // Whether no page program can be started for the work.
    bool givenUp = false;
  };

  void Start(TPageClient::TWork work);

  QString program_;
  std::map<TPageClient::TWork, TSpare> spares_;
};
