#pragma once

#include "state/image_res_tables.h"
#include "state/table_state.h"
#include "support/qt_printers.h"
#include "table/main_form.h"
#include "table/seat_layout.h"
#include "table/table_layout.h"
#include "table/window_layout.h"
#include "table/window_setup.h"

#include <QTime>
#include <random>

namespace corvana::test {

// The table as start-up leaves it for a screen of the given size: window and scale chosen,
// seats laid out, window shown, table laid out.
struct LaidOutTable {
    explicit LaidOutTable(QSize screen, QTime timeOfDay = QTime(13, 45, 7)) {
        ApplyWindowLayout(form, state, ChooseWindowLayout(screen));
        pictures = InitImageRes(state.LayoutScaleX);
        InitSeatLayout(form, state, pictures);
        form.show();
        InitTableLayout(form, state, pictures, random, timeOfDay);
    }

    TableState state;
    MainForm form;
    ImageResTables pictures;
    std::mt19937 random;
};

inline constexpr QSize kFullScreen{1024, 768};
inline constexpr QSize kFramedScreen{1280, 1024};
inline constexpr QSize kSmallScreen{1024, 600};

} // namespace corvana::test
