#pragma once

#include "platform/handler_fault.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace corvana {

// The entries a message says it carries: those that lie inside the packet, and the count the
// server wrote. A count never reads past the packet's end: taking an entry the packet cannot
// hold is a fault at the point the handler takes it, so the entries before it stay handled.
template <typename Row> class PacketRows {
public:
    PacketRows() = default;
    PacketRows(std::vector<Row> fitting, int count, const char* beyond)
        : rows_(std::move(fitting)), count_(count), beyond_(beyond) {}

    int Count() const { return count_; }
    const Row& At(int i) const {
        if (i < 0 || static_cast<size_t>(i) >= rows_.size())
            throw HandlerFault(beyond_);
        return rows_[static_cast<size_t>(i)];
    }

private:
    std::vector<Row> rows_;
    int count_ = 0;
    const char* beyond_ = "";
};

} // namespace corvana
