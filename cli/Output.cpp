/*
 * Formats results as tab-separated text, JSON or CSV and writes them to standard output. The
 * record methods build a whole line and pass it to Line, the one place that writes, which throws
 * EOutput on an error. As output may sit in a buffer, Finish must come after the last line to
 * bring out late errors.
 */
#include "Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <csv.h>

#include "FieldEscape.h"
#include "Utf8.h"

namespace {

std::string Hex4(unsigned value) {
  char text[8] = {};
  std::snprintf(text, sizeof text, "%04x", value);
  return text;
}

[[noreturn]] void Fail(int error) {
  throw EOutput(std::string("cannot write the output: ") + std::strerror(error));
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t pos = 0; pos < text.size();) {
    // The size must be at least 1 even for an invalid byte, or the loop would never end.
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    if (!c.valid) {
      json += "\\u" + Hex4(0xDC00U + c.code);
    } else if (c.code == '"' || c.code == '\\') {
      json += '\\';
      json += static_cast<char>(c.code);
    } else if (c.code < 0x20U) {
      json += c.code == '\n'   ? "\\n"
              : c.code == '\t' ? "\\t"
              : c.code == '\r' ? "\\r"
                               : "\\u" + Hex4(c.code);
    } else {
      json.append(text.substr(pos, c.size));
    }
    pos += c.size;
  }
  return json + "\"";
}

void TOutput::Named(std::size_t row, bool passed, const std::string& name) {
  // A failed row shows an empty name, so that a refused one is not taken for use.
  const std::string_view shown = passed ? std::string_view(name) : std::string_view();
  std::string& line = named_;
  line.clear();
  if (json_) {
    line += "{\"row\":";
    line += std::to_string(row);
    line += passed ? ",\"status\":\"ok\",\"name\":" : ",\"status\":\"failed\",\"name\":";
    line += JsonString(shown);
    line += '}';
  } else {
    line += std::to_string(row);
    line += passed ? "\tok\t" : "\tfailed\t";
    AppendEscaped(line, shown);
  }
  Line(line);
}

// In the tab form the status goes out unescaped, so it must hold no tab or line break.
void TOutput::Step(std::size_t row, std::string_view status, const std::string& file,
                   const std::string& newName, const std::string& reason) {
  if (json_) {
    Line("{\"row\":" + std::to_string(row) + ",\"status\":" + JsonString(status) +
         ",\"file\":" + JsonString(file) + ",\"name\":" + JsonString(newName) +
         ",\"reason\":" + JsonString(reason) + "}");
  } else {
    Line(std::to_string(row) + "\t" + std::string(status) + "\t" + EscapeField(file) + "\t" +
         EscapeField(newName) + "\t" + EscapeField(reason));
  }
}

void TOutput::Undone(std::string_view status, const std::string& path, const std::string& oldPath,
                     const std::string& reason) {
  if (json_) {
    Line("{\"status\":" + JsonString(status) + ",\"file\":" + JsonString(path) +
         ",\"old\":" + JsonString(oldPath) + ",\"reason\":" + JsonString(reason) + "}");
  } else {
    Line(std::string(status) + "\t" + EscapeField(path) + "\t" + EscapeField(oldPath) + "\t" +
         EscapeField(reason));
  }
}

std::string CsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) {
      line += ',';
    }
    const std::string& cell = cells[i];
    // Quoted only where a spreadsheet needs it: a comma, a quote, a line
    // break, or a blank at either end.
    if (cell.find_first_of(",\"\r\n") == std::string::npos &&
        (cell.empty() || (cell.front() != ' ' && cell.back() != ' '))) {
      line += cell;
      continue;
    }
    // Room for the worst case, a cell of nothing but quotes: each is doubled and two enclose it. A
    // cell of a, quote, b gets 8 bytes and uses 6, and resize drops the rest.
    std::string quoted(cell.size() * 2 + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), cell.data(), cell.size()));
    line += quoted;
  }
  return line;
}

// Writes CSV whether or not json_ is set.
void TOutput::CsvRecord(const std::vector<std::string>& cells) {
  Line(CsvLine(cells));
}

void TOutput::Problem(const std::string& file, std::string_view kind, const std::string& detail) {
  if (json_) {
    Line("{\"file\":" + JsonString(file) + ",\"problem\":" + JsonString(kind) +
         ",\"detail\":" + JsonString(detail) + "}");
  } else {
    Line(EscapeField(file) + "\t" + std::string(kind) + "\t" + EscapeField(detail));
  }
}

void TOutput::Line(const std::string& line) {
  // Cleared so that an old error is not reported for this write; EIO serves when the failure sets
  // none.
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() ||
      std::fputc('\n', stdout) == EOF || (eachLine_ && std::fflush(stdout) != 0)) {
    Fail(errno != 0 ? errno : EIO);
  }
}

void TOutput::Finish() {
  errno = 0;
  // ferror also catches an earlier failed write that this flush would not show.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    Fail(errno != 0 ? errno : EIO);
  }
}
