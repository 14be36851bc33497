// The main of the benchmark programs that need a GUI application (windows, fonts): on the offscreen
// platform unless QT_QPA_PLATFORM names another (xcb under a virtual X server, for a real screen path).

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
