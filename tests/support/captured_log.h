#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

namespace corvana::test {

// Everything Qt's message handler sees while it lives (the client's notes on standard error),
// instead of printing it. One at a time.
class CapturedLog {
public:
    CapturedLog() : previous_(qInstallMessageHandler(&Capture)) { current_ = this; }
    ~CapturedLog() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const QStringList& Lines() const { return lines_; }
    // Whether a line holds text.
    bool Holds(const QString& text) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const QString& line) { return line.contains(text); });
    }

private:
    static void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
        current_->lines_.append(message);
    }

    static inline CapturedLog* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList lines_;
};

} // namespace corvana::test
