// Composition speed: the worked examples, and how the time grows with the size
// of pathological input (runs of blanks, ". " and " .", all-"Щ" text).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ComposeName.h"
#include "MaskTest.h"
#include "Transliterate.h"

namespace {

// Measures name composition on five fixed books, then on generated text of growing size, with mask
// matching and transliteration also timed alone. Each benchmark builds its input before its timed
// loop, so only the call under test is counted. The scaling benchmarks share one range of sizes
// and report that size as N, from which the library fits a linear cost.
std::vector<TBookDescription> WorkedExamples() {
  std::vector<TBookDescription> books(5);
  books[0].Authors = {"Smith J. K.", "Brown A.", "", ""};
  books[0].TitleLines = {"Theory of Widgets.", ""};
  books[0].Year = 1987;
  books[0].Pages = 312;
  books[0].Dpi = "600";
  books[0].Publisher = "Acme Press";
  books[0].Edition = 2;
  books[0].TopicCode = "Wdg";
  books[0].Ocr = true;

  books[1].Language = blRussian;
  books[1].Role = crEditor;
  books[1].Authors[0] = "Иванов И. И.";
  books[1].Transcriptions[0] = "Ivanov I. I.";
  books[1].AndOthers = true;
  books[1].TitleLines = {"Теория чисел: задачи"};
  books[1].Edition = 3;
  books[1].Landscape = true;
  books[1].Color = true;

  books[2].Language = blGerman;
  books[2].Authors[0] = "Weber K.";
  books[2].TitleLines = {"Grundlagen der Optik"};
  books[2].Year = 2001;

  books[3].Language = blFrench;
  books[3].Role = crEditor;
  books[3].Authors = {"Martin P.", "Roux L.", "", ""};
  books[3].TitleLines = {"Cours de chimie"};
  books[3].Year = 1995;
  books[3].Publisher = "Lumen";
  books[3].Edition = 2;
  books[3].Pages = 480;
  books[3].Dpi = "300";
  books[3].Kromsated = true;

  books[4].Role = crEditor;
  books[4].Authors = {"Lee R.", "Park S.", "", ""};
  books[4].AndOthers = true;
  books[4].TitleLines = {"Handbook of Gears"};
  return books;
}

// The benchmark's argument is the index of the book, which is copied out of the temporary vector
// before timing starts. DoNotOptimize keeps the compiler from dropping a result that nobody reads.
void BM_WorkedExample(benchmark::State& state) {
  const TBookDescription book = WorkedExamples()[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComposeName(book));
  }
}
// Both ends are included, so the upper bound must stay one below the number of books.
BENCHMARK(BM_WorkedExample)->DenseRange(0, 4);

// Appends whole pieces, so the text may run past the requested size by up to one byte less than a
// piece: 10 bytes asked of a 3-byte piece give 12. No character is cut in half. The piece must not
// be empty, or the loop would not end.
std::string Repeat(const std::string& piece, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + piece.size());
  while (text.size() < bytes) {
    text += piece;
  }
  return text;
}

// Every text field of the book filled with `bytes` of the same pattern.
TBookDescription Pathological(const std::string& piece, std::size_t bytes) {
  TBookDescription book;
  const std::string text = Repeat(piece, bytes);
  book.Authors = {text, text, text, text};
  book.Transcriptions = {text, text, text, text};
  book.TitleLines = {text};
  book.Publisher = text;
  book.TopicCode = text;
  book.AndOthers = true;
  return book;
}

// N is the size of one field, not of the whole book; the constant factor between them does not
// alter the shape of the growth.
void ComposeScaling(benchmark::State& state, const std::string& piece) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  const TBookDescription book = Pathological(piece, bytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComposeName(book));
  }
  state.SetComplexityN(state.range(0));
  // 11 is the number of fields filled: four authors, four transcriptions, one title line, the
  // publisher and the topic code. It has to change together with Pathological.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 11);
}

void BM_ComposeBlanks(benchmark::State& state) {
  ComposeScaling(state, "a      ");
}
void BM_ComposeStopBlank(benchmark::State& state) {
  ComposeScaling(state, ". . .  . ");
}
void BM_ComposeBlankStop(benchmark::State& state) {
  ComposeScaling(state, " . .  ..");
}
void BM_ComposeShch(benchmark::State& state) {
  ComposeScaling(state, "Щ");
}

// The text is all stops, so it offers the mask's stop at each position but never the blank that
// comes after it.
void BM_MaskTestOverText(benchmark::State& state) {
  const std::string text = Repeat(".", static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(MaskTest(text, "*. *"));
  }
  state.SetComplexityN(state.range(0));
}

// N counts bytes, and the letter takes two in UTF-8, so 1024 bytes are 512 letters.
void BM_TransliterateShch(benchmark::State& state) {
  const std::string text = Repeat("Щ", static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Transliterate(text));
  }
  state.SetComplexityN(state.range(0));
}

constexpr int64_t kFrom = 1 << 10;
// At this top size, 16 MiB, the eleven filled fields of a book hold 176 MiB of text.
constexpr int64_t kTo = 16 << 20;

// Steps of four from 1 KiB to 16 MiB give eight sizes. The fit needs each benchmark named here to
// call SetComplexityN; growth faster than linear shows as a large RMS error.
#define QUILLORY_SCALING(name)        \
  BENCHMARK(name)                     \
      ->RangeMultiplier(4)            \
      ->Range(kFrom, kTo)             \
      ->Unit(benchmark::kMillisecond) \
      ->Complexity(benchmark::oN)

QUILLORY_SCALING(BM_ComposeBlanks);
QUILLORY_SCALING(BM_ComposeStopBlank);
QUILLORY_SCALING(BM_ComposeBlankStop);
QUILLORY_SCALING(BM_ComposeShch);
QUILLORY_SCALING(BM_MaskTestOverText);
QUILLORY_SCALING(BM_TransliterateShch);

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
