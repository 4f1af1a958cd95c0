// Shows the table window laid out for the screen, filled with a sample hand, for looking at the
// layout. Options: --screen WxH lays out for another screen size; --shot FILE saves a picture
// of the screen (or, where the platform cannot grab it, of the window) and quits; --deal runs
// the client's handlers on a seating, a deal and a calling turn instead of the sample hand;
// --score and --records show the score sheet or the records table after two sample hands.
// --between runs them on the table between hands (a player gone, the seat shuffle, the start
// countdown); --speech puts a stock phrase in every seat's speech bubble; --phrases LIST opens
// the stock-phrase window on list 1 or 2 with the phrase file beside this program; --exit opens
// the leave confirmation, --notice TEXT the notice window with TEXT; --goods opens the goods
// window on sample goods; --jade N shows the jade award of a hand with N pieces; --exchange PAGE
// opens the prize-exchange window on PAGE; --vip LEVEL opens the membership panel of that level;
// --prize rolls the jackpot on the prize bar from 9999 to 12345 and shows the own-prize banner
// settled on 15800; --ranking opens the prize ranking on sample wins; --match-panels PANEL
// prepares the tournament panels and opens the match list ("list", with sample runs and the first
// row's card) or the ranking ("ranking") in the middle of the table, with the tournament buttons
// and a marquee line; --shot-after MS takes the screenshot that long after the start; --rank-page N
// shows page N of the ranking, on a sample running match of 25 players; --buy opens the
// purchase panel with cigarettes at 200 coins, 5000 coins to spend and a count of 12; --stake
// puts a stake of 5 on the prize bar of a player who owns 37 cigarettes, and --stake-info also
// opens the stake information panel.
#include "app/client_assembly.h"
#include "dealt_table.h"
#include "platform/silent_sound_backend.h"
#include "sample_goods.h"
#include "sample_match_ranking.h"
#include "sample_match_runs.h"
#include "sample_ranking.h"
#include "sample_settlement.h"
#include "sample_table.h"
#include "shop/goods_requests.h"
#include "shop/jackpot.h"
#include "shop/jade_award.h"
#include "shop/own_prize.h"
#include "shop/prize_bar.h"
#include "shop/prize_notice.h"
#include "shop/stake_information.h"
#include "startup/form_load.h"
#include "state/client_state.h"
#include "state/image_res_tables.h"
#include "table/main_form.h"
#include "table/seat_layout.h"
#include "table/table_layout.h"
#include "table/title_bar.h"
#include "table/window_layout.h"
#include "table/window_setup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <random>

using namespace corvana;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenOption("screen", "Lay out for a screen of WxH pixels.", "WxH");
    const QCommandLineOption shotOption("shot", "Save a screenshot to FILE and quit.", "FILE");
    const QCommandLineOption dealOption("deal", "Seat, deal and open the calling.");
    const QCommandLineOption scoreOption("score", "Show the score sheet after two sample hands.");
    const QCommandLineOption recordsOption("records",
                                           "Show the records table after two sample hands.");
    const QCommandLineOption betweenOption(
        "between", "A player leaves, the seats shuffle and the start countdown runs.");
    const QCommandLineOption speechOption("speech", "A stock phrase in every seat's bubble.");
    const QCommandLineOption phrasesOption(
        "phrases", "Open the stock-phrase window on list LIST (1 or 2).", "LIST");
    const QCommandLineOption shotAfterOption("shot-after", "Take the screenshot after MS ms.", "MS",
                                             "800");
    options.addOption(screenOption);
    options.addOption(dealOption);
    options.addOption(scoreOption);
    options.addOption(recordsOption);
    options.addOption(betweenOption);
    options.addOption(speechOption);
    options.addOption(phrasesOption);
    const QCommandLineOption exitOption("exit", "Open the leave confirmation.");
    const QCommandLineOption noticeOption("notice", "Show the notice window with TEXT.", "TEXT");
    options.addOption(exitOption);
    options.addOption(noticeOption);
    const QCommandLineOption goodsOption("goods", "Open the goods window on sample goods.");
    options.addOption(goodsOption);
    const QCommandLineOption jadeOption("jade", "Show the jade award with N pieces.", "N");
    options.addOption(jadeOption);
    const QCommandLineOption exchangeOption(
        "exchange", "Open the prize-exchange window on page PAGE (1 to 3).", "PAGE");
    options.addOption(exchangeOption);
    const QCommandLineOption vipOption("vip", "Open the membership panel of LEVEL (1 to 6).",
                                       "LEVEL");
    options.addOption(vipOption);
    const QCommandLineOption prizeOption("prize",
                                         "Roll the jackpot and show the settled own prize.");
    options.addOption(prizeOption);
    const QCommandLineOption rankingOption("ranking", "Open the prize ranking on sample wins.");
    options.addOption(rankingOption);
    const QCommandLineOption matchPanelsOption(
        "match-panels", "Open the tournament panel PANEL (list or ranking).", "PANEL");
    options.addOption(matchPanelsOption);
    options.addOption(shotAfterOption);
    options.addOption(shotOption);
    const QCommandLineOption rankPageOption(
        "rank-page", "With --match-panels ranking: the ranking page N shown.", "N");
    options.addOption(rankPageOption);
    const QCommandLineOption buyOption("buy", "Open the purchase panel on sample coins.");
    options.addOption(buyOption);
    const QCommandLineOption stakeOption("stake", "A stake on the prize bar.");
    options.addOption(stakeOption);
    const QCommandLineOption stakeInfoOption("stake-info",
                                             "A stake and the stake information panel.");
    options.addOption(stakeInfoOption);
    options.process(app);

    QSize screen = app.primaryScreen()->size();
    if (options.isSet(screenOption)) {
        const QStringList sides = options.value(screenOption).split('x');
        if (sides.size() != 2 || sides[0].toInt() <= 0 || sides[1].toInt() <= 0) {
            std::fprintf(stderr, "--screen wants WxH, for example 1024x600\n");
            return 2;
        }
        screen = QSize(sides[0].toInt(), sides[1].toInt());
    }

    // The client as the program builds it, with its files kept in a temporary folder.
    QTemporaryDir dataDir;
    SilentSoundBackend silence;
    ClientAssembly preview(
        {.soundBackend = &silence, .paths = AppPaths::Under(dataDir.path(), dataDir.path())});
    ClientState& client = preview.state;
    TableState& state = client.table;
    MainForm& form = preview.form;
    QObject::connect(&preview.titleBar, &TitleBar::ExitRequested, &app, &QApplication::quit);
    ApplyWindowLayout(form, state, ChooseWindowLayout(screen));
    client.pictures = InitImageRes(state.LayoutScaleX);
    const ImageResTables& pictures = client.pictures;
    InitSeatLayout(form, state, pictures);
    form.show();
    std::mt19937 random;
    initPrizeUI(form, client);
    InitTableLayout(form, state, pictures, random, QTime::currentTime());
    preview.WireLaidOutControls();
    if (options.isSet(dealOption))
        PlayDealAndCallingTurn(preview.dispatcher);
    else if (options.isSet(betweenOption)) {
        ResetShuffleDisplay(form, client);
        PlayBetweenHands(preview.dispatcher);
    } else
        FillSampleTable(form, state, pictures);
    if (options.isSet(scoreOption) || options.isSet(recordsOption))
        SettleTwoSampleHands(preview.records, pictures);
    if (options.isSet(scoreOption))
        preview.records.ShowScore();
    if (options.isSet(recordsOption))
        preview.records.ShowHero();
    if (options.isSet(speechOption)) {
        const QString phrases[] = {QStringLiteral("大家好，很高兴见到各位！"),
                                   QStringLiteral("快点吧，我等得花儿都谢了！"),
                                   QStringLiteral("不要走，决战到天亮！"),
                                   QStringLiteral("你的牌打得太好了！")};
        for (int seat = 0; seat < kSpeakBoxSeats; ++seat)
            preview.speakBoxes.ShowSpeech(seat, phrases[seat]);
    }
    if (options.isSet(phrasesOption)) {
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath("chat.ini"),
                    dataDir.filePath("chat.ini"));
        preview.phraseWindow.imgword2_Click();
        if (options.value(phrasesOption) == "1")
            preview.phraseWindow.WindowIfCreated()->Picture2_Click();
    }
    if (options.isSet(exitOption))
        preview.exitConfirmation.Toggle();
    if (options.isSet(noticeOption))
        preview.otherExit.ShowNotice(options.value(noticeOption));
    initJadeTask(preview.prize);
    if (options.isSet(jadeOption))
        ApplyPrizeNotice(preview.prize, 0, options.value(jadeOption));
    if (options.isSet(goodsOption)) {
        FillSampleGoods(client.goods);
        preview.goods.Bank_Click();
    }
    if (options.isSet(exchangeOption)) {
        preview.exchange.ImgJadeExch_MouseUp();
        for (int page = 1; page < options.value(exchangeOption).toInt(); ++page)
            preview.exchange.pageUp_Click();
    }
    if (options.isSet(vipOption)) {
        client.seating.Detail[0].vip = static_cast<qint16>(options.value(vipOption).toInt());
        preview.membership.img_vip_Click(0);
    }

    if (options.isSet(rankingOption)) {
        FillSampleGoods(client.goods);
        ShowSampleRanking(form, client);
    }
    if (options.isSet(matchPanelsOption)) {
        const QString panel = options.value(matchPanelsOption);
        if (panel != "list" && panel != "ranking") {
            std::fprintf(stderr, "--match-panels wants list or ranking\n");
            return 2;
        }
        MatchPanels& match = preview.matchPanels;
        preview.matchView.InitMatchUI();
        PictureBox& shown = panel == "list" ? match.Pic_matchDetail : match.Pic_sortDetail;
        // In the middle of the window, wherever the table surface starts.
        shown.Move((form.width() - shown.Width()) / 2 - form.Pic1.x(),
                   (form.height() - shown.Height()) / 2 - form.Pic1.y());
        shown.show();
        shown.raise();
        match.ImgShowMatch.show();
        match.ImgShowSort.show();
        match.moveWord1.Add(QStringLiteral("欢迎参加今晚的积分赛，报名即将开始！"));
        if (panel == "list")
            ShowSampleMatchRuns(preview);
        if (panel == "ranking")
            ShowSampleMatchRanking(preview, qMax(1, options.value(rankPageOption).toInt()));
    }

    if (options.isSet(buyOption)) {
        FillSampleGoods(client.goods);
        for (GoodsEntry& entry : client.goods.GoodsInfo)
            if (entry.PId == kCigarettes)
                entry.PPrice = 200;
        client.seating.Detail[0].Coins = 5000 + static_cast<quint64>(state.roombase);
        preview.purchase.Img_buy_bt_Click();
        preview.purchasePanel.Txt_buy_num.setText(QStringLiteral("12"));
    }

    if (options.isSet(stakeOption) || options.isSet(stakeInfoOption)) {
        ApplyJackpot(preview.prize, 12345);
        client.goods.MyGoods = {{3, 37}};
        form.Lb_mysmoke.setCaption(QStringLiteral("37"));
        form.Txt_chip.setText(QStringLiteral("5"));
        if (options.isSet(stakeInfoOption))
            Img_yan_Click(form);
    }

    // The pump stays off in the preview, so a timer of its interval runs the jackpot's roll.
    QTimer prizePump;
    if (options.isSet(prizeOption)) {
        ApplyJackpot(preview.prize, 9999);
        ApplyJackpot(preview.prize, 12345);
        client.prize.NewMyPrize = 15800;
        SettleOwnPrize(preview.prize);
        QObject::connect(&prizePump, &QTimer::timeout, &app, [&] {
            if (client.prize.PoolRolling)
                ShowPrizePool(preview.prize);
        });
        prizePump.start(50);
    }

    if (options.isSet(shotOption)) {
        const QString file = options.value(shotOption);
        bool validDelay = false;
        const int delayMs = options.value(shotAfterOption).toInt(&validDelay);
        if (!validDelay || delayMs < 0) {
            std::fprintf(stderr, "--shot-after wants milliseconds, for example 2300\n");
            return 2;
        }
        QTimer::singleShot(delayMs, &app, [&] {
            QPixmap shot = app.primaryScreen()->grabWindow(0);
            if (shot.isNull())
                shot = form.grab();
            if (!shot.save(file))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            app.quit();
        });
    }
    return app.exec();
}
