#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "ProposeFolder.h"
#include "Unit.h"

namespace {

// While the toolkit starts: a failure to reach the display, which the toolkit
// ends with an abort, is said plainly and ends the program with status 1.
// Other messages are written as the toolkit writes them.
void ReportStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    return;
  }
  std::fprintf(stderr,
               "quillory: the window cannot be shown, as no display could be reached "
               "(is DISPLAY or WAYLAND_DISPLAY set?)\n%s\n",
               qPrintable(message));
  std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Composes the standardised file name of a scanned book."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shows the version."));
  const QCommandLineOption propose(
      QStringLiteral("propose"),
      QStringLiteral("Proposes the book of every scan in FOLDER from its first and last pages, "
                     "and writes the catalogue quillory-name --rename reads, without a window."),
      QStringLiteral("FOLDER"));
  const QCommandLineOption output(
      {QStringLiteral("o"), QStringLiteral("output")},
      QStringLiteral("With --propose, writes the catalogue to FILE, adding to the rows already "
                     "there, so that a run stopped goes on where it was."),
      QStringLiteral("FILE"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(propose);
  parser.addOption(output);
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("The scans to name, or folders of them, to rename each to its composed name."),
      QStringLiteral("[FILE...]"));
  // --help and --version answer before the window system is reached, so
  // that they work on a terminal without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  parser.parse(arguments);
  if (parser.isSet(help)) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("quillory"));
    std::fputs(qPrintable(text), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::puts("quillory " QUILLORY_VERSION);
    return 0;
  }
  // A folder becomes a catalogue with no display, before any widget.
  if (parser.isSet(propose)) {
    if (!parser.unknownOptionNames().isEmpty() || !parser.positionalArguments().isEmpty()) {
      std::fprintf(stderr, "quillory: --propose takes a folder and --output alone\n");
      return 2;
    }
    const QCoreApplication app(argc, argv);
    return ProposeFolder(parser.value(propose), parser.value(output));
  }

  // The toolkit takes its own options (-platform, -style, ...) out first.
  qInstallMessageHandler(ReportStartFailure);
  TApplication app(argc, argv, DesktopMessageBoxes());
  qInstallMessageHandler(nullptr);
  if (!parser.parse(QApplication::arguments())) {
    std::fprintf(stderr, "quillory: %s\n", qPrintable(parser.errorText()));
    return 2;
  }
  const QStringList files = parser.positionalArguments();
  ConfigureApplication();
  InstallTranslations(app);
  return RunApplication(
      app,
      [&files] {
        auto window = std::make_unique<TForm1>();
        // Once the window is shown, so that its boxes come after it: what a
        // session killed or crashed did, then the files given.
        QTimer::singleShot(0, window.get(), [form = window.get(), files] {
          form->OfferUnendedSession();
          if (!files.isEmpty()) {
            form->OpenScans(files);
          }
        });
        return window;
      },
      DesktopMessageBoxes());
}
