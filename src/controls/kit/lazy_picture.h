#pragma once

#include <QPixmap>
#include <functional>

namespace corvana {

// A picture that is painted the first time it is needed. Holders that stay hidden for a whole
// run (the other table skins, a side window never opened) then cost neither the painting at
// start-up nor the pixels.
class LazyPicture {
public:
    LazyPicture() = default;
    explicit LazyPicture(const QPixmap& picture) : picture_(picture) {}
    explicit LazyPicture(std::function<QPixmap()> paint) : paint_(std::move(paint)) {}

    const QPixmap& Get() const {
        if (paint_) {
            picture_ = paint_();
            paint_ = nullptr;
        }
        return picture_;
    }

private:
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> paint_;
};

} // namespace corvana
