#pragma once

#include <QtGlobal>

class QWidget;

// The browser library's one entry point, which the program finds by its name when it loads the
// library: a new browser view filling parent, or null when it could not make one.
extern "C" Q_DECL_EXPORT QWidget* CorvanaMakeBrowserView(QWidget* parent);

namespace corvana {

inline constexpr char kBrowserEntryName[] = "CorvanaMakeBrowserView";
using MakeBrowserView = decltype(&CorvanaMakeBrowserView);

} // namespace corvana
