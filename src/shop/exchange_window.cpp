/*
 * Connects the exchange form to the client's state, main window and web pages. The constructor
 * registers the form, copies the built-in catalogue into catalog_ and shows page 1. After that,
 * the page buttons step page_ and redraw through ShowExchangePage. The member and exchange buttons
 * hand addresses to WebPages. The table's jade button toggles the form and loads its own hover
 * picture only while its tag is not yet "1".
 */
#include "shop/exchange_window.h"

#include "shop/web_pages.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/side_windows.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr quint16 kJadeExchangeHover = 561;
constexpr quint16 kBuyPressed = 455;

} // namespace

ExchangeWindow::ExchangeWindow(const ClientState& state, MainForm& form,
                               SideWindowRegistry& windows, const WebPages& pages)
    : state_(state), form_(form), pages_(pages), window_(&form) {
    windows.Join(SideWindowId::exchangeFrm, window_);
    InitExchangeList();
    ShowExchangePage(page_);
}

void ExchangeWindow::InitExchangeList() {
    catalog_ = ExchangeCatalogEntries();
    page_ = 1;
    last_ = kExchangePrizes - 1;
    // last_ is the highest prize index, not the prize count. With 20 prizes and 8 slots a page,
    // this gives 19 / 8 + 1 = 3 pages.
    pageCount_ = static_cast<qint16>(last_ / kPerPage + 1);
}

void ExchangeWindow::ShowExchangePage(qint16 page) {
    // Every slot is emptied first, so a short last page or a rejected page number leaves no prize
    // from the page shown before.
    for (int s = 1; s <= kPerPage; ++s) {
        window_.title1[s].setCaption({});
        window_.title2[s].setCaption({});
        window_.exchangelist[s].setPicture({});
    }
    // An out-of-range page returns here with all slots blank and the page text left as it was.
    if (page < 1 || page > pageCount_)
        return;
    const int first = (page - 1) * kPerPage;
    // n counts the prizes on this page. Page 3 starts at index 16, and 19 - 16 = 3 is under 8, so
    // n is 4; pages 1 and 2 give 8.
    const int n = last_ - first < kPerPage ? last_ - first + 1 : kPerPage;
    for (int s = 1; s <= n; ++s) {
        const ExchangePrize& prize = catalog_[static_cast<size_t>(first + s - 1)];
        LoadGifPicture(window_.exchangelist[s], prize.picture);
        window_.title1[s].setCaption(prize.texts.value(0));
        // The texts after the name are joined one per line, so the single prize with three texts
        // shows its extra line under the price.
        window_.title2[s].setCaption(prize.texts.mid(1).join(QLatin1Char('\n')));
        window_.FitSlotTexts(s);
    }
    // The text is built from page_ and pageCount_, for example "2/3" on page 2.
    window_.page.setCaption(QStringLiteral("%1/%2").arg(page_).arg(pageCount_));
}

void ExchangeWindow::pageDown_Click() {
    // page_ never drops below 1, and pageUp_Click below never passes pageCount_.
    if (page_ < 2)
        return;
    --page_;
    ShowExchangePage(page_);
}

void ExchangeWindow::pageUp_Click() {
    if (page_ >= pageCount_)
        return;
    ++page_;
    ShowExchangePage(page_);
}

void ExchangeWindow::exchange_MouseDown() {
    pages_.OpenWebPage(pages_.ExchangePageAddress());
}

void ExchangeWindow::img_buyvip_MouseDown() {
    // The address is built from seat 0's user name. An empty address stops here and leaves the
    // button's picture unchanged.
    const QString address = pages_.MemberPageAddress(state_.seats[0].UserName);
    if (address.isEmpty())
        return;
    LoadGifPicture(window_.img_buyvip, kBuyPressed);
    pages_.OpenWebPage(address);
}

void ExchangeWindow::Label_close_Click() {
    window_.hide();
}

void ExchangeWindow::ImgJadeExch_MouseUp() {
    if (window_.isVisible()) {
        window_.hide();
        return;
    }
    // Each opening centres the form over the main window again. The page that was shown before
    // hiding is kept.
    window_.CentreOverMain();
    window_.show();
    window_.raise();
}

void ExchangeWindow::ImgJadeExch_MouseMove() {
    ImageControl& button = form_.ImgJadeExch;
    // A tag of "1" marks the hover picture as loaded, so repeated moves over the button do not
    // reload it.
    if (button.Tag() == QLatin1String("1"))
        return;
    button.setTag(QStringLiteral("1"));
    LoadGifPicture(button, kJadeExchangeHover);
}

} // namespace corvana
