// The width a page is drawn at to fit the desk's view.

#include <gtest/gtest.h>

#include "PageFit.h"

namespace {

TEST(PageFitTest, APageIsFittedToTheWidthOrWholeInTheView) {
  // The lower bound acts in two ways: a 500 by 10 view would give a square page 9 pixels and is
  // raised to 32, while a view only 20 wide gives 0.
  constexpr int kNarrowest = 32;
  constexpr int kWidest = 4000;
  const QSize tall(500, 700);
  const struct {
    const char* what;
    QSize room;
    // Only the ratio of this size counts: 400 by 600 and 800 by 1200 both give 466. With nullopt
    // there is no ratio, so the width of the view is used.
    std::optional<QSize> drawn;
    TPageFit fit;
    double zoom;
    // Whole-page widths are reckoned from 699, one pixel less than the view's height: 699 * 400 /
    // 600 is 466, and zoomed by 1.25 it is 582.5, cut to 582.
    int width;
  } cases[] = {
      {"to the width", tall, QSize(400, 600), TPageFit::Width, 1.0, 500},
      {"a portrait page whole", tall, QSize(400, 600), TPageFit::WholePage, 1.0, 699 * 400 / 600},
      {"its shape from a drawing at another width", tall, QSize(800, 1200), TPageFit::WholePage,
       1.0, 699 * 400 / 600},
      {"a landscape page whole: the width bounds it", tall, QSize(600, 400), TPageFit::WholePage,
       1.0, 500},
      {"whole, its shape not yet known: to the width", tall, std::nullopt, TPageFit::WholePage, 1.0,
       500},
      {"whole, zoomed in", tall, QSize(400, 600), TPageFit::WholePage, 1.25,
       static_cast<int>(699 * 400 / 600 * 1.25)},
      {"zoomed out", tall, QSize(400, 600), TPageFit::Width, 0.5, 250},
      {"no wider than the widest page", QSize(5000, 700), QSize(400, 600), TPageFit::Width, 1.0,
       kWidest},
      {"a very wide page whole in a low view: never narrower than the narrowest", QSize(500, 10),
       QSize(1000, 1000), TPageFit::WholePage, 1.0, kNarrowest},
      {"a view too narrow for a page", QSize(20, 700), QSize(400, 600), TPageFit::Width, 1.0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FittedPageWidth(c.room, c.drawn, c.fit, c.zoom, kNarrowest, kWidest), c.width)
        << c.what;
  }
}

TEST(PageFitTest, TheWholePageIsTheDefaultWhileTheViewIsTallerThanWide) {
  EXPECT_EQ(DefaultFit(QSize(500, 700)), TPageFit::WholePage);
  EXPECT_EQ(DefaultFit(QSize(700, 500)), TPageFit::Width);
  // A square view is not taller than wide, so the tie goes to Width.
  EXPECT_EQ(DefaultFit(QSize(600, 600)), TPageFit::Width);
}

}  // namespace
