/*
 * Keeps two list boxes in step with the game through one listener. A lay or take-off patches just
 * the entries concerned, which relies on the boxes matching the position before the change. Edge
 * marks leave both lists alone, and other changes rebuild them.
 */
#include "ui/lists/DominoListsView.h"

#include "platform/ListBox.h"
#include "ui/lists/ListEntries.h"

TDominoListsView::TDominoListsView(TGame& game, TListBox& available, TListBox& used, QObject* parent)
    : QObject(parent), game_(game), available_(available), used_(used)
{
    // Before the other parts: they may read the lists.
    game.Listen([this](const TGameChange& change) { Show(change); }, false, TGame::TPhase::First);
}

void TDominoListsView::ShowEntry(const TLaidDomino& domino)
{
    // A negative index turns into a huge size_t here, so the signed value is tested as well,
    // before either vector is read.
    const auto i = static_cast<std::size_t>(domino.SetIndex);
    if (domino.SetIndex >= 0 && i < game_.Set().size() && i < game_.SetPlaces().size())
        available_.SetText(domino.SetIndex, AvailableEntry(game_.Set()[i], game_.SetPlaces()[i]));
}

void TDominoListsView::Show(const TGameChange& change)
{
    if (change.Kind == TChange::EdgeMark)
        return;
    const TPosition& after = *change.After;
    if (change.Kind == TChange::Laid || change.Kind == TChange::TakenOff) {
        // ShowEntry takes the text from the game's current places, not from the change, so the
        // same call serves both loops.
        for (const TLaidDomino& domino : change.Laid) {
            ShowEntry(domino);
            used_.AddTagged(DominoLabel(domino.AnchorValue, domino.PartnerValue),
                            ListTag(after.Rows, domino.Anchor.Col, domino.Anchor.Row));
        }
        for (const TLaidDomino& domino : change.TakenOff) {
            ShowEntry(domino);
            int p = -1;
            if (FindLabel(used_, DominoLabel(domino.AnchorValue, domino.PartnerValue), p))
                used_.Delete(p);
        }
        return;
    }
    available_.Show(AvailableEntries(game_.Set(), game_.SetPlaces()));
    used_.Show(UsedEntries(after));
}
