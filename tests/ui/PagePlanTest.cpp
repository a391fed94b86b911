// The plan of the desk's pages, as plain state: no window, no page program.

#include <gtest/gtest.h>

#include <QImage>

#include "PagePlan.h"

namespace {

using TStep = TPagePlan::TStep;

const TFileId kA{1, 2, 3};
const TFileId kB{1, 2, 4};

TPageKey Key(const TFileId& file, int page, int width = 400) {
  return {file, page, width};
}

QImage Page(int height = 600) {
  QImage page(400, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  return page;
}

TEST(PagePlanTest, APageWantedIsAskedOnceShownWhenDrawnAndThenKept) {
  TPagePlan plan;
  EXPECT_FALSE(plan.SizeOf(kA, 0));
  EXPECT_EQ(plan.Want(Key(kA, 0)).step, TStep::Ask);
  EXPECT_TRUE(plan.Drawing());
  EXPECT_EQ(plan.Want(Key(kA, 0)).step, TStep::Nothing);
  EXPECT_EQ(plan.Drawn(kA, Page(), 3), Key(kA, 0));
  EXPECT_FALSE(plan.Drawing());
  EXPECT_EQ(plan.Shown(), Key(kA, 0));
  EXPECT_EQ(plan.Pages(kA), 3);
  EXPECT_EQ(plan.SizeOf(kA, 0), QSize(400, 600));
  EXPECT_EQ(plan.SizeOf(kA, 1), QSize(400, 600));
  // In view: nothing to do. Another width is another page.
  EXPECT_EQ(plan.Want(Key(kA, 0)).step, TStep::Nothing);
  EXPECT_EQ(plan.Want(Key(kA, 0, 300)).step, TStep::Ask);
  EXPECT_EQ(plan.Drawn(kA, Page(450), 3), Key(kA, 0, 300));
  // A page not drawn yet is taken to have the shape of the one drawn last.
  EXPECT_EQ(plan.SizeOf(kA, 2), QSize(400, 450));
  plan.Want(Key(kA, 2));
  plan.Drawn(kA, Page(500), 3);
  EXPECT_EQ(plan.SizeOf(kA, 1), QSize(400, 500));
  // A page's shape is that of its first drawing: a width reckoned from it
  // never moves with the rounding of the drawings after it.
  EXPECT_EQ(plan.SizeOf(kA, 0), QSize(400, 600));
  // A scan none of whose pages is drawn, that of the one drawn last.
  EXPECT_EQ(plan.SizeOf(kB, 0), QSize(400, 500));
  const TPagePlan::TWanted back = plan.Want(Key(kA, 0));
  EXPECT_EQ(back.step, TStep::Show);
  EXPECT_EQ(back.page.image.height(), 600);
  EXPECT_EQ(back.page.pages, 3);
  EXPECT_EQ(plan.Shown(), Key(kA, 0));
}

TEST(PagePlanTest, PagesAreDrawnAheadOneAScanAndOnlyWhileNothingIsWanted) {
  TPagePlan plan;
  const std::vector<TPageKey> soon = {Key(kB, 0), Key(kA, 1), Key(kA, 2)};
  plan.Want(Key(kA, 0));
  EXPECT_FALSE(plan.Ahead(soon));
  plan.Drawn(kA, Page(), 3);
  // The next scan's title page and a page of this one, each by its scan's
  // page program; a third waits for them.
  EXPECT_EQ(plan.Ahead(soon), Key(kB, 0));
  EXPECT_EQ(plan.Ahead(soon), Key(kA, 1));
  EXPECT_FALSE(plan.Ahead(soon));
  EXPECT_TRUE(plan.DrawingAhead());
  EXPECT_FALSE(plan.Drawn(kB, Page(), 1));
  EXPECT_FALSE(plan.Drawn(kA, Page(), 3));
  EXPECT_FALSE(plan.DrawingAhead());
  EXPECT_EQ(plan.Ahead(soon), Key(kA, 2));
  // A page drawn ahead is in view as soon as it is wanted.
  EXPECT_EQ(plan.Want(Key(kB, 0)).step, TStep::Show);
  EXPECT_EQ(plan.Want(Key(kA, 1)).step, TStep::Show);
}

TEST(PagePlanTest, APageWantedWhileDrawnAheadIsNotAskedAgain) {
  TPagePlan plan;
  EXPECT_EQ(plan.Ahead({Key(kB, 0)}), Key(kB, 0));
  EXPECT_EQ(plan.Want(Key(kB, 0)).step, TStep::Nothing);
  EXPECT_TRUE(plan.Drawing());
  EXPECT_FALSE(plan.DrawingAhead());
  EXPECT_EQ(plan.Drawn(kB, Page(), 1), Key(kB, 0));
  // Wanted instead of a page of the same scan drawn ahead, a page is asked
  // in its place.
  EXPECT_EQ(plan.Ahead({Key(kB, 0, 300)}), Key(kB, 0, 300));
  EXPECT_EQ(plan.Want(Key(kB, 0, 200)).step, TStep::Ask);
  EXPECT_FALSE(plan.DrawingAhead());
}

TEST(PagePlanTest, APageOfAScanLeftWhileItWasDrawnIsKeptWhenItComes) {
  TPagePlan plan;
  plan.Want(Key(kA, 0));
  EXPECT_EQ(plan.Want(Key(kB, 0)).step, TStep::Ask);
  EXPECT_FALSE(plan.Drawn(kA, Page(), 2));
  EXPECT_TRUE(plan.Drawing());
  EXPECT_EQ(plan.Drawn(kB, Page(), 1), Key(kB, 0));
  EXPECT_EQ(plan.Want(Key(kA, 0)).step, TStep::Show);
}

TEST(PagePlanTest, APageThatFailsLeavesTheCountAndTheOtherPagesAtHand) {
  TPagePlan plan;
  plan.Want(Key(kA, 0));
  plan.Drawn(kA, Page(), 2);
  // Page 2 given up after its bound: no count comes with it.
  EXPECT_EQ(plan.Want(Key(kA, 1)).step, TStep::Ask);
  EXPECT_EQ(plan.NotDrawn(kA, 0), Key(kA, 1));
  EXPECT_EQ(plan.Shown(), Key(kA, 1));
  EXPECT_EQ(plan.Pages(kA), 2);
  EXPECT_EQ(plan.Want(Key(kA, 1)).step, TStep::Nothing);
  EXPECT_EQ(plan.Want(Key(kA, 0)).step, TStep::Show);
  // A page that failed ahead is not asked ahead again, but can be wanted.
  EXPECT_EQ(plan.Ahead({Key(kB, 0)}), Key(kB, 0));
  EXPECT_FALSE(plan.NotDrawn(kB, 0));
  EXPECT_FALSE(plan.Ahead({Key(kB, 0)}));
  EXPECT_EQ(plan.Want(Key(kB, 0)).step, TStep::Ask);
}

TEST(PagePlanTest, NothingIsAwaitedFromAPageProgramThatIsGone) {
  TPagePlan plan;
  plan.Want(Key(kA, 0));
  plan.Dropped(kA);
  EXPECT_FALSE(plan.Drawing());
  EXPECT_FALSE(plan.Drawn(kA, Page(), 1));
  EXPECT_EQ(plan.Want(Key(kA, 0)).step, TStep::Ask);
  plan.Drawn(kA, Page(), 1);
  EXPECT_EQ(plan.Ahead({Key(kB, 0)}), Key(kB, 0));
  plan.Dropped(kB);
  EXPECT_FALSE(plan.DrawingAhead());
  EXPECT_EQ(plan.Ahead({Key(kB, 0)}), Key(kB, 0));
  // A view cleared asks for its page again, or shows it from the pages
  // kept.
  plan.ClearView();
  EXPECT_FALSE(plan.Shown());
  EXPECT_EQ(plan.Want(Key(kA, 0)).step, TStep::Show);
}

}  // namespace
