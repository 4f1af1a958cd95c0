#pragma once

namespace corvana {

class MainForm;
class RecordsWindows;

// The toolbar's score-sheet button (element 5) and records button (element 6) toggle their
// windows. Call once the layout has loaded the toolbar.
void ConnectRecordsButtons(MainForm& form, RecordsWindows& records);

} // namespace corvana
