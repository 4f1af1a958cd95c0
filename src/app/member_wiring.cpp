/*
 * Connects the membership panel's and the exchange window's mouse events to their handlers through
 * the fault trap, giving each connection a label. It also fills a pump step that runs the badge
 * animation and a goods step that opens the exchange page. Every handler reaches its object
 * through a reference captured from the assembly, so the assembly has to outlive these
 * connections. WireMembership runs the panel's wiring first and the exchange window's second.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "shop/badge_animation.h"

namespace corvana {
namespace {

void WireMembershipPanel(ClientAssembly& app) {
    MainForm& form = app.form;
    FaultTrap& trap = app.trap;
    MembershipPanel& panel = app.membership;
    // Each seat's badge gets its own click connection, and the seat is captured by value: the
    // badge at seat 2 calls img_vip_Click(2).
    for (int seat = 0; seat < kSeatCount; ++seat) {
        trap.Connect(
            &form.img_vip[seat].Mouse(), &MouseEvents::Click, &form,
            [&panel, seat] { panel.img_vip_Click(seat); }, "membership badge");
    }
    trap.Connect(
        &form.img_buyvip.Mouse(), &MouseEvents::Click, &form,
        [&panel] { panel.img_buyvip_Click(); }, "membership page");
    trap.Connect(
        &form.img_vipclose.Mouse(), &MouseEvents::Click, &form,
        [&panel] { panel.img_vipclose_Click(); }, "membership close");
    // Each pair holds a control and a pointer to a panel member, and the loop calls the member
    // through that pointer, so one lambda shape serves all three hovers.
    const std::pair<ImageControl*, void (MembershipPanel::*)()> hovers[] = {
        {&form.img_buyvip, &MembershipPanel::img_buyvip_MouseMove},
        {&form.img_vipclose, &MembershipPanel::img_vipclose_MouseMove},
        {&form.img_vipshow, &MembershipPanel::img_vipshow_MouseMove}};
    for (const auto& [control, handler] : hovers) {
        // Without mouse tracking, Qt sends moves only while a button is held, and the hover would
        // not show.
        control->setMouseTracking(true);
        trap.Connect(
            &control->Mouse(), &MouseEvents::MouseMove, &form,
            [&panel, handler] { (panel.*handler)(); }, "membership hover");
    }
    // The step captures the state and the form by reference and animates the badge whenever the
    // pump calls it.
    app.pump.Steps().badgeAnimation = [&state = app.state, &form] {
        StepBadgeAnimation(state, form);
    };
}

void WireExchangeWindow(ClientAssembly& app) {
    ExchangeWindow& exchange = app.exchange;
    ExchangeFrm& window = exchange.Window();
    FaultTrap& trap = app.trap;
    // The goods step asks the web pages object for the exchange address and opens that page.
    app.goods.Steps().openExchangePage = [&pages = app.webPages] {
        pages.OpenWebPage(pages.ExchangePageAddress());
    };

    MainForm& form = app.form;
    form.ImgJadeExch.setMouseTracking(true);
    trap.Connect(
        &form.ImgJadeExch.Mouse(), &MouseEvents::MouseUp, &form,
        [&exchange] { exchange.ImgJadeExch_MouseUp(); }, "jade exchange button");
    trap.Connect(
        &form.ImgJadeExch.Mouse(), &MouseEvents::MouseMove, &form,
        [&exchange] { exchange.ImgJadeExch_MouseMove(); }, "jade exchange button hover");

    using Action = std::function<void()>;
    // Each table pairs a control's mouse events with an action, and one loop connects the whole
    // table to one event kind. The window is passed where the main form's button passes the form.
    const std::pair<MouseEvents*, Action> clicks[] = {
        {&window.pageDown.Mouse(), [&exchange] { exchange.pageDown_Click(); }},
        {&window.pageUp.Mouse(), [&exchange] { exchange.pageUp_Click(); }},
        {&window.Image_close.Mouse(), [&window] { window.Image_close_Click(); }},
        {&window.Label_close.Mouse(), [&exchange] { exchange.Label_close_Click(); }}};
    for (const auto& [mouse, action] : clicks)
        trap.Connect(mouse, &MouseEvents::Click, &window, action, "exchange window button");
    // The exchange object handles the presses on these two controls, and the window handles their
    // releases.
    const std::pair<MouseEvents*, Action> presses[] = {
        {&window.exchange.Mouse(), [&exchange] { exchange.exchange_MouseDown(); }},
        {&window.img_buyvip.Mouse(), [&exchange] { exchange.img_buyvip_MouseDown(); }}};
    for (const auto& [mouse, action] : presses)
        trap.Connect(mouse, &MouseEvents::MouseDown, &window, action, "exchange window page");
    const std::pair<MouseEvents*, Action> releases[] = {
        {&window.exchange.Mouse(), [&window] { window.exchange_MouseUp(); }},
        {&window.img_buyvip.Mouse(), [&window] { window.img_buyvip_MouseUp(); }}};
    for (const auto& [mouse, action] : releases)
        trap.Connect(mouse, &MouseEvents::MouseUp, &window, action, "exchange window release");
    const std::pair<MouseEvents*, Action> hovers[] = {
        {&window.exchange.Mouse(), [&window] { window.exchange_MouseMove(); }},
        {&window.img_buyvip.Mouse(), [&window] { window.img_buyvip_MouseMove(); }},
        {&window.Image_close.Mouse(), [&window] { window.Image_close_MouseMove(); }},
        {&window.pageDown.Mouse(), [&window] { window.pageDown_MouseMove(); }},
        {&window.pageUp.Mouse(), [&window] { window.pageUp_MouseMove(); }},
        {&window.scroll.Mouse(), [&window] { window.scroll_MouseMove(); }},
        {&window.Mouse(), [&window] { window.Form_MouseMove(); }}};
    for (const auto& [mouse, action] : hovers)
        trap.Connect(mouse, &MouseEvents::MouseMove, &window, action, "exchange window hover");
}

} // namespace

// Runs the panel's wiring before the exchange window's.
void WireMembership(ClientAssembly& app) {
    WireMembershipPanel(app);
    WireExchangeWindow(app);
}

} // namespace corvana
