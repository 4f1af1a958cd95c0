#pragma once

#include <QtGlobal>
#include <vector>

namespace corvana::bench {

// What /proc tells about a running process: memory and processor time, of the process alone or
// of it and every process it started, directly or not. A process that has gone counts nothing.
struct ProcessFigures {
    // The proportional set size (each resident page shared by n processes counts 1/n to each,
    // so a tree's sum counts it once), or the resident set size where the kernel gives no
    // smaps_rollup.
    qint64 memoryKb = 0;
    double cpuMs = 0; // processor time of its threads
    int processes = 0;
};

ProcessFigures FiguresOf(qint64 pid);
// The process and its descendants, added up.
ProcessFigures FiguresOfTree(qint64 pid);
// The processes pid started, their children and so on, in no order.
std::vector<qint64> DescendantsOf(qint64 pid);

} // namespace corvana::bench
