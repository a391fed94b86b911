#include <gtest/gtest.h>

#include <QGuiApplication>

// The main of the tests that print pages: they are printed offscreen, in the
// fonts of a GUI application.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
