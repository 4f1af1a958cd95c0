#pragma once

#include "controls/kit/image_control.h"
#include "controls/kit/text_controls.h"

#include <QPixmap>
#include <QWidget>

namespace corvana {

// The notice window: why the table cannot go on for this player (a coin shortage, a server
// notice, a failed reconnection) over two ways on, back to the lobby or staying to look at the
// table. Borderless, opaque, and kept in front of every window of the program. The buttons only
// relay their clicks; what they do belongs to the window's controller. While the window holds
// the keyboard, the keys act where the table's keyboard is, as they would with no notice in
// front.
class frmOtherExit : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 319;
    static constexpr int kHeight = 179;

    // Form_Load.
    explicit frmOtherExit(QWidget* owner);

    KitLabel& Label1;        // the notice, plain text
    ImageControl& imgOK;     // 返回大厅
    ImageControl& imgCancel; // 查看牌局

    // Puts text in Label1, centres the window over its owner and shows it in front of every
    // window, holding the keyboard.
    void ShowNotice(const QString& text);
    // Neither button takes clicks any more, so a return under way cannot be asked for again
    // from within its pauses.
    void DisableButtons();

signals:
    void ReturnToLobby();
    void LookAtTable();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* owner_;
    QPixmap background_;
};

} // namespace corvana
