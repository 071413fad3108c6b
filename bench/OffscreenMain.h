#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark program that draws: a QGuiApplication (a QApplication
// for those that show windows) on the offscreen platform (unless the caller
// names one) around Google Benchmark's usual run.
template <typename Application = QGuiApplication> int runOffscreenBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
