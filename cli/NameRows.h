#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

// One row of a catalogue named.
struct TNamedRow {
  std::size_t row;
  std::string file;
  std::string extension;  // the file's, with its full stop; empty without one
  std::string name;
  bool passed;
};

// A catalogue that cannot be read on: a CSV error, an unknown header, no
// header at all. The message begins with the source and row, as a compiler
// names them.
class ECatalogueUnreadable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names every row of the catalogue read from `input`, which messages call
// `source`, and hands each to `onRow` in order, after its problems have gone
// to standard error. The catalogue is read and named a piece at a time on
// every core while the pieces before are handed on; rows before a CSV error
// are handed on before it is thrown.
void NameRows(const std::string& source, std::FILE* input,
              const std::function<void(TNamedRow&&)>& onRow);
