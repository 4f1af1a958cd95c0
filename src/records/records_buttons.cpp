/*
 * Wires the toolbar's score-sheet and records buttons to their window toggles.
 */
#include "records/records_buttons.h"

#include "records/records_windows.h"
#include "table/main_form.h"

#include <utility>

namespace corvana {
namespace {

constexpr int kScoreButton = 5;
constexpr int kHeroButton = 6;

} // namespace

void ConnectRecordsButtons(MainForm& form, RecordsWindows& records) {
    // records is captured by reference, so it must outlive the connections. The form is their
    // context, so they end with it.
    for (const auto& [button, toggle] : {std::pair{kScoreButton, &RecordsWindows::ToggleScore},
                                         std::pair{kHeroButton, &RecordsWindows::ToggleHero}}) {
        // A button the layout does not have is skipped.
        if (form.AnNiu.Exists(button))
            QObject::connect(&form.AnNiu[button].Mouse(), &MouseEvents::Click, &form,
                             [&records, toggle = toggle] { (records.*toggle)(); });
    }
}

} // namespace corvana
