#pragma once

#include "shop/exchange_catalog.h"
#include "shop/forms/exchange_frm.h"

#include <QtGlobal>

namespace corvana {

struct ClientState;
class MainForm;
class SideWindowRegistry;
class WebPages;

// The prize-exchange window and the table's button ImgJadeExch that opens and closes it. The
// window is made hidden with the client, shows page 1 of the catalogue, and keeps its page
// while hidden; each opening centres it over the table window again.
class ExchangeWindow {
public:
    static constexpr int kPerPage = ExchangeFrm::kSlots;

    ExchangeWindow(const ClientState& state, MainForm& form, SideWindowRegistry& windows,
                   const WebPages& pages);

    ExchangeFrm& Window() { return window_; }
    const std::array<ExchangePrize, kExchangePrizes>& ExchangeCatalog() const { return catalog_; }
    qint16 ExchangePage() const { return page_; }
    qint16 ExchangePageCount() const { return pageCount_; }

    // The entries of that page in slots 1 to n, the other slots empty, and the page text.
    void ShowExchangePage(qint16 page);
    // Previous and next page; nothing at either end.
    void pageDown_Click();
    void pageUp_Click();
    // The web pages: prize exchange, and the own signed member page (nothing for a blank name).
    void exchange_MouseDown();
    void img_buyvip_MouseDown();
    void Label_close_Click();

    // The table's button: shows the window centred over the table, or hides it when shown.
    void ImgJadeExch_MouseUp();
    void ImgJadeExch_MouseMove();

private:
    void InitExchangeList();

    const ClientState& state_;
    MainForm& form_;
    const WebPages& pages_;
    ExchangeFrm window_;
    std::array<ExchangePrize, kExchangePrizes> catalog_;
    qint32 last_ = 0;
    qint16 pageCount_ = 0;
    qint16 page_ = 1;
};

} // namespace corvana
