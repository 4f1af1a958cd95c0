#include "process_probe.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>
#include <unordered_map>

namespace corvana::bench {
namespace {

// A file under /proc/PID; empty when it cannot be read.
QByteArray ReadProcFile(qint64 pid, const QString& path) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of /proc/PID/stat after the command name, which may hold blanks and parentheses:
// the first of them is field 3 (the state).
QList<QByteArray> StatFieldsFrom3(qint64 pid) {
    const QByteArray stat = ReadProcFile(pid, QStringLiteral("stat"));
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    return stat.mid(nameEnd + 2).split(' ');
}

// The value in kB of the first line of /proc/PID/path that starts with field; -1 without one.
qint64 FieldKb(qint64 pid, const QString& path, const QByteArray& field) {
    for (const QByteArray& line : ReadProcFile(pid, path).split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').front().toLongLong();
    return -1;
}

qint64 MemoryKb(qint64 pid) {
    const qint64 proportional = FieldKb(pid, QStringLiteral("smaps_rollup"), "Pss:");
    return proportional >= 0 ? proportional : FieldKb(pid, QStringLiteral("status"), "VmRSS:");
}

// Processor time in clock ticks (10 ms on most systems), which is too coarse for a quiet
// stretch where a process uses a few ticks.
double TickCpuMs(qint64 pid) {
    const QList<QByteArray> fields = StatFieldsFrom3(pid);
    constexpr int kUtime = 14 - 3;
    constexpr int kStime = 15 - 3;
    if (fields.size() <= kStime)
        return 0;
    const qint64 ticks = fields[kUtime].toLongLong() + fields[kStime].toLongLong();
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Processor time of the process's threads in nanoseconds, from the scheduler's statistics
// (the first field of each thread's schedstat), or the clock ticks where the kernel keeps none.
// A thread that ends takes its time with it, so a stretch is read while its threads live.
double CpuMs(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    qint64 nanoseconds = 0;
    bool read = false;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 onCpu = ReadProcFile(pid, QStringLiteral("task/%1/schedstat").arg(task))
                                 .split(' ')
                                 .front()
                                 .toLongLong(&isNumber);
        if (isNumber) {
            nanoseconds += onCpu;
            read = true;
        }
    }
    return read ? static_cast<double>(nanoseconds) / 1e6 : TickCpuMs(pid);
}

} // namespace

ProcessFigures FiguresOf(qint64 pid) {
    const qint64 memory = MemoryKb(pid);
    return memory > 0 ? ProcessFigures{memory, CpuMs(pid), 1} : ProcessFigures{};
}

ProcessFigures FiguresOfTree(qint64 pid) {
    ProcessFigures total = FiguresOf(pid);
    for (qint64 child : DescendantsOf(pid)) {
        const ProcessFigures figures = FiguresOf(child);
        total.memoryKb += figures.memoryKb;
        total.cpuMs += figures.cpuMs;
        total.processes += figures.processes;
    }
    return total;
}

std::vector<qint64> DescendantsOf(qint64 pid) {
    std::unordered_multimap<qint64, qint64> childrenOf;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 process = entry.toLongLong(&isPid);
        const QList<QByteArray> fields = isPid ? StatFieldsFrom3(process) : QList<QByteArray>();
        if (fields.size() > 1)
            childrenOf.emplace(fields[1].toLongLong(), process); // field 4: the parent
    }
    std::vector<qint64> found;
    std::vector<qint64> open{pid};
    while (!open.empty()) {
        const qint64 parent = open.back();
        open.pop_back();
        const auto [first, last] = childrenOf.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            found.push_back(it->second);
            open.push_back(it->second);
        }
    }
    return found;
}

} // namespace corvana::bench
