// Start-up as a user meets it: a whole process started until its main window is shown (mapped)
// and then closed, against a whole process that shows an empty Qt dialog, both on the same Qt and
// platform (offscreen unless QT_QPA_PLATFORM says otherwise), run in pairs. The benchmark starts
// itself as the child of each run; it prints the ratio of the two and each one's peak resident
// memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gui/shell/app/qx_application.h"

namespace {

std::string g_self;  // this program, started again as the child

// The offscreen platform's note about size hints says nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (text.contains(QLatin1String("propagateSizeHints")) ||
      text.contains(QLatin1String("XDG_RUNTIME_DIR")))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
  if (type == QtFatalMsg) std::abort();
}

// Closes the first top-level dialog as soon as its window is mapped.
void closeWhenShown() {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dlg = qobject_cast<QDialog*>(w);
      if (dlg && dlg->isVisible() && dlg->windowHandle() && dlg->windowHandle()->isExposed()) {
        poll->stop();
        dlg->done(0);
        return;
      }
    }
  });
  poll->start(0);
}

// The child: the program itself, or an empty dialog.
int runChild(const char* what, int argc, char** argv) {
  qInstallMessageHandler(quietHandler);
  QApplication app(argc, argv);
  closeWhenShown();
  if (std::strcmp(what, "program") == 0) return qx::gui::runApplication(app);
  QDialog empty;
  empty.resize(800, 600);
  QObject::connect(&empty, &QDialog::finished, &app, [] { QCoreApplication::exit(0); });
  empty.show();
  return app.exec();
}

struct ChildRun {
  double seconds = 0;
  long peakKiB = 0;
  bool ok = false;
};

ChildRun startChild(const char* what) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(g_self.c_str(), g_self.c_str(), "--child", what, static_cast<char*>(nullptr));
    _exit(127);
  }
  ChildRun run;
  if (pid < 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakKiB = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

void BM_StartupPairs(benchmark::State& state) {
  double empty = 0, program = 0;
  long emptyPeak = 0, programPeak = 0;
  for (auto _ : state) {
    const ChildRun e = startChild("empty");
    const ChildRun p = startChild("program");
    if (!e.ok || !p.ok) {
      state.SkipWithError("a child process failed");
      return;
    }
    empty += e.seconds;
    program += p.seconds;
    emptyPeak = std::max(emptyPeak, e.peakKiB);
    programPeak = std::max(programPeak, p.peakKiB);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["empty_dialog_ms"] = empty / n * 1000;
  state.counters["program_ms"] = program / n * 1000;
  state.counters["program_over_empty"] = program / empty;
  state.counters["empty_peak_MiB"] = static_cast<double>(emptyPeak) / 1024;
  state.counters["program_peak_MiB"] = static_cast<double>(programPeak) / 1024;
  std::printf("whole process, program / empty dialog: %.2f; peak resident %ld KiB / %ld KiB\n",
              program / empty, programPeak, emptyPeak);
}
BENCHMARK(BM_StartupPairs)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return runChild(argv[2], 1, argv);
  QTemporaryDir home;  // no settings file of the user's is read or written
  if (qEnvironmentVariableIsEmpty("QX_HOME")) qputenv("QX_HOME", home.path().toLocal8Bit());
  g_self = "/proc/self/exe";
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) g_self.assign(path, static_cast<std::size_t>(n));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
