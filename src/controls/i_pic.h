#pragma once

#include "controls/kit/shaped_control.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace corvana {

// A picture with a line of white bold text in its lower right corner, clipped to the picture's
// shape: pure red pixels are cut out.
class iPic : public ShapedControl {
    Q_OBJECT
public:
    explicit iPic(QWidget* parent);

    int FontSize() const { return font().pointSize(); }
    // Clamped to 8..12 points.
    void setFontSize(int size);
    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QPixmap& BackPic() const { return backPic_; }
    // The control takes the picture's size.
    void setBackPic(const QPixmap& picture);
    void Refresh();

signals:
    void MouseMove(qint16 button, qint16 shift, double x, double y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString text_;
    QPixmap backPic_;
};

} // namespace corvana
