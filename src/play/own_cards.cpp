/*
 * Reads and changes the own hand's raised flags and reaches card pictures by seat and index.
 * RaisedOwnCards walks the hand's entries and keeps those whose picture control is flagged.
 * SetRaised writes one flag and re-places that picture, and LowerAllRaised applies it to every
 * raised card. Controls outside a row throw HandlerFault before any array is indexed.
 */
#include "own_cards.h"

#include "controls/sound/sound_player.h"
#include "platform/handler_fault.h"
#include "play/hand_view.h"
#include "play/table_context.h"
#include "state/client_state.h"
#include "table/main_form.h"

#include <algorithm>

namespace corvana {
namespace {

int OwnEntries(const ClientState& state) {
    // CardCount is clamped to 0..kHandSize, so a negative or oversized count never reads an entry
    // beyond the array.
    return std::clamp<int>(state.seats[0].CardCount, 0, kHandSize);
}

bool IsRaisedControl(const ClientState& state, int ind) {
    // A slot whose Ind lies outside the row counts as lowered instead of reading past Raised.
    return ind >= 0 && ind < kHandSize && state.view.Raised[static_cast<size_t>(ind)];
}

} // namespace

std::vector<CardSlot> RaisedOwnCards(const ClientState& state) {
    std::vector<CardSlot> raised;
    for (int i = 0; i < OwnEntries(state); ++i) {
        const CardSlot& slot = state.seats[0].Cards[static_cast<size_t>(i)];
        if (IsRaisedControl(state, slot.Ind))
            raised.push_back(slot);
    }
    return raised;
}

void SetRaised(TableContext& ctx, int ind, bool raised) {
    if (ind < 0 || ind >= kHandSize || !ctx.form.cardImage0.Exists(ind))
        throw HandlerFault("own card control outside the hand row");
    ctx.state.view.Raised[static_cast<size_t>(ind)] = raised;
    PlaceOwnCard(ctx, ind);
}

void LowerAllRaised(TableContext& ctx) {
    // The loop runs over the returned copy, so lowering cards while iterating does not disturb it.
    for (const CardSlot& slot : RaisedOwnCards(ctx.state))
        SetRaised(ctx, slot.Ind, false);
}

ImageControl& CardPicture(TableContext& ctx, int seat, int index) {
    MainForm& form = ctx.form;
    ControlArray<ImageControl>* rows[] = {&form.cardImage0, &form.cardImage1, &form.cardImage2,
                                          &form.cardImage3};
    // The seat picks one of the four rows; a seat outside 0..kSeatCount-1 or an index the row
    // lacks throws.
    if (seat < 0 || seat >= kSeatCount || !rows[seat]->Exists(index))
        throw HandlerFault("card picture outside its row");
    return (*rows[seat])[index];
}

void PlayCardEffect(TableContext& ctx, const char* file) {
    const SoundResources& sounds = ctx.state.sounds;
    if (!sounds.SoundEffectsOn)
        return;
    ctx.sound.PlayWave(sounds.PkSoundDir + QString::fromLatin1(file), false);
    ctx.sound.SetWaveVolume(3000);
}

} // namespace corvana
