#include "tournament/match_config_handler.h"

#include "platform/capped_file.h"
#include "platform/clock.h"
#include "platform/folder_handle.h"
#include "protocol/match_config_messages.h"
#include "tournament/first_list_page.h"
#include "tournament/match_config.h"
#include "tournament/match_config_download.h"
#include "tournament/match_config_folder.h"
#include "tournament/match_definitions.h"
#include "tournament/match_switch_off.h"

#include <QUrl>

namespace corvana {
namespace {

// Only the loaded flag is cleared: a download on its way and a list already built keep theirs.
void SwitchOff(MatchContext& ctx) {
    ctx.state.tournament.MatchCfgLoaded = false;
    ctx.view->HideEntryPoints();
}

// The stored copy of the configuration as the configuration folder holds it.
CappedFile StoredCopy(MatchContext& ctx) {
    const std::shared_ptr<const FolderHandle> folder = ctx.folder.Handle();
    if (!folder)
        return {};
    return folder->Read(ctx.state.tournament.MatchFileName, kMaxMatchConfigBytes);
}

// Reads the stored copy and says in the log what it gave, so a run shows which configuration it
// plays.
bool ReadConfig(MatchContext& ctx, const CappedFile& stored) {
    const QString name =
        QLatin1String(kMatchConfigFolder) + u'/' + ctx.state.tournament.MatchFileName;
    const bool read = stored.Read() && GetAllMatch(ctx.state, stored.bytes);
    if (read)
        qInfo("tournament configuration %s: %d definitions", qUtf8Printable(name),
              ctx.state.tournament.AllMatchNum());
    else
        qInfo("tournament configuration %s refused", qUtf8Printable(name));
    return read;
}

// The local name of the configuration; false, with the list no longer ready, when the address
// gives none. The configuration read before stays.
bool GetMatchFileName(TournamentState& t) {
    const std::optional<QString> name = MatchFileName(t.MatchFileUrl);
    t.MatchFileName = name.value_or(QString());
    if (!name) {
        t.MatchListReady = false;
        qWarning("tournament configuration: its address ends in no name the client keeps a file "
                 "under; the configuration stays as it was");
    }
    return name.has_value();
}

// Whether the local copy is the server's. A missing copy (or a link, or what is no file) also
// means the list is not ready until a download has read one; a copy with another digest leaves
// the flag alone.
bool checkMd5(TournamentState& t, const CappedFile& stored) {
    if (stored.status == CappedRead::Missing || stored.status == CappedRead::Link ||
        stored.status == CappedRead::NotAFile) {
        t.MatchListReady = false;
        return false;
    }
    return LocalConfigMatches(stored, t.Md5_Server);
}

// The list built at once when the player's runs came during the download. Unlike the list
// built by the player's runs, this one also offers the ranking of a joined run under way (the
// last one wins) and puts the first row on the card.
void ShowListIfReady(MatchContext& ctx) {
    const TournamentState& t = ctx.state.tournament;
    if (!t.MatchCfgParsed || !t.MyListReceived)
        return;
    ShowFirstListPage(ctx);
    if (!t.MatchListReady)
        return;
    for (size_t i = 1; i < t.CurMatch.size(); ++i) {
        const MatchRun& run = t.CurMatch[i];
        if (!run.StratTime.isEmpty() && run.CMstate == 1 && run.CPstate == 1) {
            ctx.view->ShowRankingButton();
            ctx.view->SetRankingRun(run.CId);
        }
    }
    ctx.view->ShowFirstRowDetail();
}

} // namespace

void MatchConfig(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    const MatchConfigMessage config = DecodeMatchConfigMessage(Msg);
    t.MyListReceived = false;
    t.CurMatch.resize(1);
    if (const std::optional<double> base = config.RoomBase())
        ctx.state.table.roombase = *base;
    t.MatchFileUrl = config.Url;
    t.Md5_Server = config.Md5;
    if (t.MatchFileUrl.isEmpty() || t.Md5_Server.isEmpty())
        return SwitchOff(ctx);
    if (!GetMatchFileName(t))
        return;
    const CappedFile stored = StoredCopy(ctx);
    if (checkMd5(t, stored)) {
        // A download for an earlier message would later read over what this one reads now.
        ctx.download.Cancel();
        ctx.downloadSession.reset();
        t.MatchCfgDownloading = false;
        ctx.view->InitMatchUI();
        const bool read = ReadConfig(ctx, stored);
        t.MatchCfgLoaded = read;
        if (read)
            t.MatchCfgParsed = true;
        else
            t.MatchListReady = false;
        return;
    }
    t.MatchCfgDownloading = true;
    ctx.downloadSession.emplace(ctx.state.session);
    ctx.download.Start(QUrl(t.MatchFileUrl), t.MatchFileName, t.Md5_Server);
}

void MatchConfigDownloaded(MatchContext& ctx, bool stored) {
    if (!ctx.downloadSession || ctx.downloadSession->Ended())
        return;
    ctx.downloadSession.reset();
    TournamentState& t = ctx.state.tournament;
    if (!stored || ctx.state.match.LeavingTable)
        return UnloadMatch(t);
    ctx.view->InitMatchUI();
    if (!ReadConfig(ctx, StoredCopy(ctx)))
        return UnloadMatch(t);
    t.MatchCfgLoaded = true;
    t.MatchCfgParsed = true;
    t.MatchCfgDownloading = false;
    ShowListIfReady(ctx);
}

void ServerTime(MatchContext& ctx, const GamePacket& Msg) {
    TournamentState& t = ctx.state.tournament;
    if (!t.MatchCfgDownloading && !t.MatchCfgLoaded)
        return;
    t.ServerTime = DecodeServerTimeMessage(Msg).ServerTime.Get();
    t.ServerTimeTick = t.ServerTimeStepTick = StampOf(ctx.clock);
    t.ServerTimeReqTick = 0;
}

} // namespace corvana
