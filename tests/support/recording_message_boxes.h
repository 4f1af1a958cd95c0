#pragma once

#include "platform/message_boxes.h"

#include <QString>
#include <QStringList>
#include <cstdio>

namespace corvana::test {

// Message boxes that return at once. Each box is recorded as "TITLE: TEXT" and also printed to
// standard error, so that a test of a program that ends right after its box can still read it.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void Show(const QString& text, const QString& title) override {
        const QString line = title + QStringLiteral(": ") + text;
        boxes_.append(line);
        std::fprintf(stderr, "message box %s\n", line.toUtf8().constData());
        std::fflush(stderr);
    }

    const QStringList& Boxes() const { return boxes_; }

private:
    QStringList boxes_;
};

} // namespace corvana::test
