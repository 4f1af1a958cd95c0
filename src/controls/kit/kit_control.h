#pragma once

#include <QString>
#include <QWidget>
#include <cmath>

namespace corvana {

// Position and size in pixels of the container, unrounded: layouts compute one control's place
// from another's and must see the exact values, while the widget itself sits on whole pixels.
struct DesignRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

inline int RoundToPixel(double value) {
    return static_cast<int>(std::lround(value));
}

// What every control of the kit has: design geometry applied rounded, and a tag where windows
// keep small pieces of state (an image button's "0" normal, "1" hover, "2" disabled).
template <class Base> class KitControl : public Base {
public:
    using Base::Base;

    double Left() const { return rect_.left; }
    double Top() const { return rect_.top; }
    double Width() const { return rect_.width; }
    double Height() const { return rect_.height; }
    const DesignRect& Geometry() const { return rect_; }

    void setLeft(double left) { Place({left, rect_.top, rect_.width, rect_.height}); }
    void setTop(double top) { Place({rect_.left, top, rect_.width, rect_.height}); }
    void setWidth(double width) { Place({rect_.left, rect_.top, width, rect_.height}); }
    void setHeight(double height) { Place({rect_.left, rect_.top, rect_.width, height}); }
    void Move(double left, double top) { Place({left, top, rect_.width, rect_.height}); }
    void Move(double left, double top, double width, double height) {
        Place({left, top, width, height});
    }
    void Place(const DesignRect& rect) {
        rect_ = rect;
        this->setGeometry(RoundToPixel(rect.left), RoundToPixel(rect.top),
                          std::max(0, RoundToPixel(rect.width)),
                          std::max(0, RoundToPixel(rect.height)));
    }

    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

protected:
    // The state every kit control hands to a new element of its control array.
    void CopyKitStateFrom(const KitControl& source) {
        Place(source.rect_);
        tag_ = source.tag_;
        this->setFont(source.font());
        this->setPalette(source.palette());
        this->setEnabled(source.isEnabled());
        if (source.testAttribute(Qt::WA_SetCursor))
            this->setCursor(source.cursor());
    }

private:
    // Until placed, the widget's own starting geometry.
    DesignRect rect_{double(this->x()), double(this->y()), double(this->width()),
                     double(this->height())};
    QString tag_;
};

} // namespace corvana
