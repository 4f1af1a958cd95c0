#pragma once

namespace corvana {

struct ClientState;
class MainForm;
class WebPages;

// The membership panel on the table: a badge click shows the picture of that seat's level with
// a button to the player's own member page and a close button. A click on the table surface
// hides it as well (the surface's own handler).
class MembershipPanel {
public:
    MembershipPanel(const ClientState& state, MainForm& form, const WebPages& pages);

    // Seat 0 to 3; a seat whose level is not 1 to 6 shows nothing.
    void img_vip_Click(int index);
    // The own member page, whichever badge opened the panel; nothing for a blank user name.
    void img_buyvip_Click();
    void img_vipclose_Click();

    void img_buyvip_MouseMove();
    void img_vipclose_MouseMove();
    // Back on the panel picture, both buttons look normal again.
    void img_vipshow_MouseMove();

private:
    const ClientState& state_;
    MainForm& form_;
    const WebPages& pages_;
};

} // namespace corvana
