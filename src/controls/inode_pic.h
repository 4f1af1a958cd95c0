#pragma once

#include "controls/kit/shaped_control.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace corvana {

// A picture button: normal, hover, selected and disabled pictures drawn stretched over the
// control, with an optional caption centred on top. White pixels of the picture are cut out:
// they are not drawn and clicks on them go to what lies beneath.
class inode_pic : public ShapedControl {
    Q_OBJECT
public:
    explicit inode_pic(QWidget* parent);

    // 0 normal, 1 hover, 2 selected; any other value shows no picture.
    quint8 iState() const { return state_; }
    void setIState(quint8 state);
    void setEnabled(bool enabled);

    const QString& iCaption() const { return caption_; }
    void setICaption(const QString& caption);
    const QString& iFont() const { return fontName_; }
    void setIFontName(const QString& name);
    qint16 iFontSize() const { return fontSize_; }
    void setIFontSize(qint16 size);
    quint32 iColor() const { return colour_; }
    void setIColor(quint32 vbColor) { colour_ = vbColor; }

    const QPixmap& MouseInPic() const { return hoverPic_; }
    void setMouseInPic(const QPixmap& picture) { hoverPic_ = picture; }
    const QPixmap& MouseOriPic() const { return normalPic_; }
    // Stores the normal picture and paints it stretched over the control, without caption.
    void setMouseOriPic(const QPixmap& picture);
    // The same after the control has taken the picture's size.
    void setMouseOriPicAndSize(const QPixmap& picture);
    const QPixmap& iSelectPic() const { return selectedPic_; }
    void setISelectPic(const QPixmap& picture) { selectedPic_ = picture; }
    const QPixmap& iNotPic() const { return disabledPic_; }
    void setINotPic(const QPixmap& picture) { disabledPic_ = picture; }
    const QPixmap& MouseIcon() const { return cursorPic_; }
    void setMouseIcon(const QPixmap& picture) { cursorPic_ = picture; }

    // Enables the control and resets caption, font and pictures; state and the disabled picture
    // stay. Does not repaint.
    void init();
    void MouseIn();
    void MouseOut();
    void SelectItem();
    void Refresh();

signals:
    void MouseMove(qint16 button, qint16 shift, double x, double y);
    void MouseUp(qint16 button, qint16 shift, double x, double y);
    void MouseDown(qint16 button, qint16 shift, double x, double y);
    void ItemSelected();
    void DblClick();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QPixmap* ShownPicture() const;
    void Show(const QPixmap* picture, bool withCaption);

    quint8 state_ = 0;
    QString caption_;
    QString fontName_;
    qint16 fontSize_ = 0;
    quint32 colour_ = 0;
    QPixmap normalPic_;
    QPixmap hoverPic_;
    QPixmap selectedPic_;
    QPixmap disabledPic_;
    QPixmap cursorPic_;
};

} // namespace corvana
