/*
 * Gives each scan kept a page program of its own and passes on its answers, tagged with the scan's
 * file. Keep decides which programs exist, ending those no longer wanted before it takes new ones,
 * and Ask reaches only a file that Keep has let in. The map from file to program is the state they
 * share.
 */
#include "PageDrawer.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "ScanOpening.h"
#include "SparePrograms.h"

TPageDrawer::TPageDrawer(TSparePrograms* spares, QObject* parent)
    : QObject(parent), spares_(spares) {}

void TPageDrawer::Keep(const std::vector<TScan>& scans) {
  for (auto program = programs_.begin(); program != programs_.end();) {
    // File and path must both match, so a file kept under a new path loses its program and is
    // given another below.
    const bool kept = std::any_of(scans.begin(), scans.end(), [&](const TScan& scan) {
      return scan.file == program->first && scan.path == program->second.path;
    });
    if (kept) {
      ++program;
      continue;
    }
    // Copied, as erasing the entry destroys its key before Dropped is emitted.
    const TFileId file = program->first;
    // Ended once the event it is answering, if any, is done with.
    program->second.client->disconnect(this);
    program->second.client->deleteLater();
    program = programs_.erase(program);
    emit Dropped(file);
  }
  for (std::size_t i = 0; i < std::min(scans.size(), kMostScans); ++i) {
    if (programs_.contains(scans[i].file)) {
      continue;
    }
    auto* client = spares_->Take(TPageClient::TWork::Draw, this);
    const TFileId file = scans[i].file;
    connect(client, &TPageClient::Drawn, this,
            [this, file](const QImage& page, int pages) { emit Drawn(file, page, pages); });
    connect(client, &TPageClient::Failed, this,
            [this, file](const TPageProblem& problem, int pages) {
              emit Failed(file, problem, pages);
            });
    programs_.emplace(file, TProgram{scans[i].path, client, std::nullopt});
  }
}

void TPageDrawer::Ask(const TFileId& file, int page, int width) {
  const auto program = programs_.find(file);
  if (program == programs_.end()) {
    return;
  }
  TProgram& drawing = program->second;
  if (!drawing.scan) {
    auto opened = OpenForPageProgram(drawing.path, 1);
    if (auto* problem = std::get_if<TPageProblem>(&opened)) {
      // The scan stays unopened after a failure, so the next Ask tries to open it again. The count
      // is 0, as no page program has told it.
      emit Failed(file, *problem, 0);
      return;
    }
    drawing.scan = std::get<TOpenScan>(std::move(opened));
  }
  drawing.client->Ask(*drawing.scan, page, width);
}

std::optional<pid_t> TPageDrawer::ProcessId(const TFileId& file) const {
  const auto program = programs_.find(file);
  return program != programs_.end() ? program->second.client->ProcessId() : std::nullopt;
}

std::vector<pid_t> TPageDrawer::Processes() const {
  std::vector<pid_t> running;
  for (const auto& [file, program] : programs_) {
    if (const std::optional<pid_t> pid = program.client->ProcessId()) {
      running.push_back(*pid);
    }
  }
  return running;
}
