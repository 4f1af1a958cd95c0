#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "chat/seat_emoticon.h"
#include "chat/sys_messages.h"

namespace corvana {

void WireEmoticons(ClientAssembly& app) {
    EmoticonPicker& picker = app.emoticons;
    MainForm& form = app.form;
    // The refusal for too few coins is a system line.
    picker.Steps().AddSysMsg = [lines = ChatLines{app.talk.Text1, form.Sysmsg}](QString& text) {
        AddSysMsg(lines, text);
    };
    app.trap.Connect(
        &form.imgword1.Mouse(), &MouseEvents::Click, &form, [&picker] { picker.imgword1_Click(); },
        "emoticon button");
    form.imgword1.setMouseTracking(true);
    app.trap.Connect(
        &form.imgword1.Mouse(), &MouseEvents::MouseMove, &form,
        [&picker] { picker.imgword1_MouseMove(); }, "emoticon button hover");
    // The leave stops the pump's clearing of the spots, so the reset clears them itself.
    app.resets.Add("seat emoticons", ResetWhen::LeaveAndLogin, [&form, &state = app.state] {
        ClearSeatEmoticons(form);
        state.chat.EmoticonShowing = false;
        state.pump.EmoticonTicks = 0;
    });
}

} // namespace corvana
