// Start-up to the main dialog shown, with every registered page built, against an empty Qt dialog
// in the same run. Prints the ratio of the two and the resident memory the main dialog adds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "core/app/factory_defaults.h"
#include "gui/app/programming_main_dlg.h"

namespace {

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void showAndWait(QWidget& w) {
  w.show();
  QElapsedTimer waited;
  waited.start();
  while (!(w.windowHandle() != nullptr && w.windowHandle()->isExposed()) &&
         waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QApplication::processEvents();
}

void BM_EmptyDialogShown(benchmark::State& state) {
  for (auto _ : state) {
    QDialog dlg;
    dlg.resize(800, 600);
    showAndWait(dlg);
  }
}
BENCHMARK(BM_EmptyDialogShown)->Unit(benchmark::kMillisecond);

void BM_MainDialogShown(benchmark::State& state) {
  std::size_t pages = 0;
  for (auto _ : state) {
    qx::core::initApplicationDefaults();
    qx::gui::CProgrammingMainDlg dlg;
    dlg.Create();
    dlg.resize(800, 600);
    showAndWait(dlg);
    pages = dlg.pages().size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_MainDialogShown)->Unit(benchmark::kMillisecond);

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

// The offscreen platform's note about size hints says nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (text.contains(QLatin1String("propagateSizeHints"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
  if (type == QtFatalMsg) std::abort();
}

int main(int argc, char** argv) {
  qInstallMessageHandler(quietHandler);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;  // no settings file of the user's is read or written
  if (qEnvironmentVariableIsEmpty("QX_HOME")) qputenv("QX_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);

  // Memory first, while nothing else has been built.
  const long atStart = residentKiB();
  {
    QDialog empty;
    empty.resize(800, 600);
    showAndWait(empty);
  }
  const long withEmpty = residentKiB();
  long withMain = 0;
  {
    qx::core::initApplicationDefaults();
    qx::gui::CProgrammingMainDlg dlg;
    dlg.Create();
    dlg.resize(800, 600);
    showAndWait(dlg);
    withMain = residentKiB();
  }

  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double empty = reporter.times["BM_EmptyDialogShown"];
  const double main = reporter.times["BM_MainDialogShown"];
  if (empty > 0 && main > 0) std::printf("main dialog / empty dialog: %.1f\n", main / empty);

  std::printf(
      "resident memory: %ld KiB at start, %ld KiB after an empty dialog, %ld KiB with the "
      "main dialog shown\n",
      atStart, withEmpty, withMain);
  benchmark::Shutdown();
  return 0;
}
