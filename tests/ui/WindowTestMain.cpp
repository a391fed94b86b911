#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The settings the window keeps go to a folder of the tests' own.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  // And the journals of its naming sessions to another, or to the one a
  // test that runs these tests as a child process names.
  QTemporaryDir state;
  qputenv("XDG_STATE_HOME", qEnvironmentVariableIsSet("QUILLORY_TEST_STATE_HOME")
                                ? qgetenv("QUILLORY_TEST_STATE_HOME")
                                : state.path().toLocal8Bit());
  QApplication app(argc, argv);
  ConfigureApplication();
  // The window's texts are checked in English, whatever the machine's
  // language; the tests of the Russian window ask for it.
  InstallTranslations(app, {QStringLiteral("en-US")});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
