#pragma once

#include "platform/message_boxes.h"
#include "platform/waits.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace corvana::test {

// Message boxes. Each box is recorded as "TITLE: TEXT" and also printed to standard error, so
// that a test of a program that ends right after its box can still read it. A box that waits
// returns at once, unless the player has been told to leave such boxes up (LeaveUp); a box that
// does not wait stays up until the test closes it (CloseOpenBoxes).
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void Show(const QString& text, const QString& title) override {
        Record(text, title);
        if (!leftUp_.closesWhen)
            return;
        ++up_;
        leftUp_.waits->WaitUntil(leftUp_.closesWhen, leftUp_.limitMs);
        --up_;
    }

    void ShowWithoutWaiting(const QString& text, const QString& title,
                            std::function<void()> closed) override {
        Record(text, title);
        ++up_;
        closers_.push_back(std::move(closed));
    }

    // From now on a box that waits stays up, with events running on waits (time passing, the
    // program's timers and sockets going on behind it), until closesWhen holds or limitMs have
    // passed: as a player who leaves it up.
    void LeaveUp(WaitService& waits, std::function<bool()> closesWhen, int limitMs) {
        leftUp_ = {&waits, std::move(closesWhen), limitMs};
    }

    // The player closes the boxes that did not wait, oldest first.
    void CloseOpenBoxes() {
        const std::vector<std::function<void()>> closers = std::exchange(closers_, {});
        up_ -= static_cast<int>(closers.size());
        for (const std::function<void()>& closed : closers)
            closed();
    }

    const QStringList& Boxes() const { return boxes_; }
    // Boxes on the screen now.
    int Up() const { return up_; }

private:
    struct LeftUp {
        WaitService* waits = nullptr;
        std::function<bool()> closesWhen;
        int limitMs = 0;
    };

    void Record(const QString& text, const QString& title) {
        const QString line = title + QStringLiteral(": ") + text;
        boxes_.append(line);
        std::fprintf(stderr, "message box %s\n", line.toUtf8().constData());
        std::fflush(stderr);
    }

    QStringList boxes_;
    int up_ = 0;
    std::vector<std::function<void()>> closers_;
    LeftUp leftUp_;
};

} // namespace corvana::test
