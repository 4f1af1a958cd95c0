// Browser libraries broken as an installation can break them: one whose entry point makes no
// view, and (built with STUB_BROWSER_MAKES_A_VIEW) one whose view cannot load a page.
#include "controls/web/engine/browser_entry.h"

#include <QWidget>

QWidget* CorvanaMakeBrowserView(QWidget* parent) {
#ifdef STUB_BROWSER_MAKES_A_VIEW
    return new QWidget(parent);
#else
    Q_UNUSED(parent);
    return nullptr;
#endif
}
