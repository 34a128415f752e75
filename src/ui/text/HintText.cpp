/*
 * Words a hint that has already been found; nothing is worked out about the puzzle here.
 * HintSentence chooses by the hint's kind, and the helpers choose a sentence by reason or rule and
 * fill in numbers read from the position. The hint must therefore belong to the position passed
 * with it, or the sentence names wrong numbers. The helpers rely on arg filling the lowest
 * placeholder left: a cell takes three in a row, and dominoes mostly follow the cells. Counts
 * written as %n are filled by translate itself, before arg runs.
 */
#include "ui/text/HintText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "ui/text/SpokenText.h"

namespace {
QString Label(TDomino pair) { return SpokenText::DominoName(pair.A, pair.B); }

// For a placement the name comes from the numbers under its two cells, so this form needs the
// position, while a TDomino carries its numbers itself.
QString Label(const TPosition& position, TPlacement placement)
{
    const std::int32_t a = position.Number(placement.Anchor);
    const std::int32_t b = position.Number(placement.Partner);
    return SpokenText::DominoName(a, b);
}

// Fills a sentence's next three placeholders with the cell: its number, row, column.
QString WithCell(const QString& sentence, const TPosition& position, TCellAt cell)
{
    // Each arg replaces the lowest placeholder still there, so calls can follow one another: the
    // first cell takes %1 to %3, the second %4 to %6. A 7 in row 2, column 5 turns "Die %1 in
    // Zeile %2, Spalte %3" into "Die 7 in Zeile 2, Spalte 5". Row and column are printed as
    // stored, with nothing added.
    return sentence.arg(position.Number(cell)).arg(cell.Row).arg(cell.Col);
}

// Each reason has a whole sentence for either direction, so that translators get complete
// sentences and not a word to insert. All six take the same three values, which lets one chain of
// arg at the end serve them.
QString WrongMark(const TPosition& position, const THint& hint)
{
    const TPlacement mark = hint.Mark;
    // True when the two cells lie side by side in one row; otherwise they lie one above the other
    // and share the column.
    const bool across = mark.Anchor.Row == mark.Partner.Row;
    QString sentence;
    switch (hint.WrongMark) {
    // The strongest reason: the free cells cannot be covered without a domino lying across this
    // very mark.
    case TWrongMarkReason::Every:
        sentence = across ? QCoreApplication::translate(
                                "Hint", "Der Trennstrich zwischen der %1 und der %2 in Zeile %3 stimmt nicht: Ohne einen "
                                        "Stein hier lassen sich die freien Felder nicht mehr bedecken.")
                          : QCoreApplication::translate(
                                "Hint", "Der Trennstrich zwischen der %1 und der %2 in Spalte %3 stimmt nicht: Ohne einen "
                                        "Stein hier lassen sich die freien Felder nicht mehr bedecken.");
        break;
    // Here taking this one mark away is enough to make a covering possible again.
    case TWrongMarkReason::Alone:
        sentence = across ? QCoreApplication::translate(
                                "Hint", "Der Trennstrich zwischen der %1 und der %2 in Zeile %3 stimmt nicht: Mit ihm "
                                        "lassen sich die freien Felder nicht mehr bedecken, ohne ihn schon.")
                          : QCoreApplication::translate(
                                "Hint", "Der Trennstrich zwischen der %1 und der %2 in Spalte %3 stimmt nicht: Mit ihm "
                                        "lassen sich die freien Felder nicht mehr bedecken, ohne ihn schon.");
        break;
    // Here the marks fail together, so the sentence asks for this one and further ones to go.
    case TWrongMarkReason::Some:
        sentence = across ? QCoreApplication::translate(
                                "Hint", "Der Trennstrich zwischen der %1 und der %2 in Zeile %3 stimmt nicht: Mit allen "
                                        "Trennstrichen lassen sich die freien Felder nicht mehr bedecken. Nimm ihn und "
                                        "weitere weg.")
                          : QCoreApplication::translate(
                                "Hint", "Der Trennstrich zwischen der %1 und der %2 in Spalte %3 stimmt nicht: Mit allen "
                                        "Trennstrichen lassen sich die freien Felder nicht mehr bedecken. Nimm ihn und "
                                        "weitere weg.");
        break;
    }
    // The third value is the coordinate both cells share: cells at row 3, columns 4 and 5 give
    // "Zeile 3", cells at column 4, rows 3 and 4 give "Spalte 4".
    return sentence.arg(position.Number(mark.Anchor))
        .arg(position.Number(mark.Partner))
        .arg(across ? mark.Anchor.Row : mark.Anchor.Col);
}

// The answer is two sentences: why no solution can be reached from here, then what to take off.
QString DeadEnd(const TPosition& position, const THint& hint)
{
    const TDeadEnd& dead = hint.DeadEnd;
    QString why;
    switch (dead.Reason) {
    case TDeadEndReason::CellBlocked:
        why = WithCell(QCoreApplication::translate(
                           "Hint", "Sackgasse: Die %1 in Zeile %2, Spalte %3 kann kein verfügbarer Stein mehr bedecken."),
                       position, dead.Cell);
        break;
    case TDeadEndReason::PairNowhere:
        why = QCoreApplication::translate("Hint", "Sackgasse: Der Stein %1 passt nirgends mehr hin.").arg(Label(dead.Pair));
        break;
    case TDeadEndReason::OddRegion:
        // translate puts RegionSize in for %n and uses it to choose the plural form, so no arg
        // follows.
        why = QCoreApplication::translate("Hint", "Sackgasse: %n freie Felder sind eingeschlossen, eine ungerade Zahl.",
                                          nullptr, dead.RegionSize);
        break;
    // No single cell, domino or region shows this dead end by itself, so RulesLeave tells what the
    // rules ran into: a cell without partner, a domino without place, or nothing that can be
    // named.
    case TDeadEndReason::NoCovering:
        switch (hint.RulesLeave) {
        case TRulesLeave::Cell:
            why = WithCell(QCoreApplication::translate(
                               "Hint", "Sackgasse: Nach den Regeln bleibt für die %1 in Zeile %2, Spalte %3 kein Partner."),
                           position, hint.EmptyCell);
            break;
        case TRulesLeave::Pair:
            why = QCoreApplication::translate("Hint", "Sackgasse: Nach den Regeln bleibt für Stein %1 kein Platz.")
                      .arg(Label(hint.EmptyPair));
            break;
        case TRulesLeave::Nothing:
            why = QCoreApplication::translate(
                "Hint", "Sackgasse: Die freien Felder lassen sich mit den verfügbaren Steinen nicht mehr bedecken.");
            break;
        }
        break;
    }
    // TakeOffPair is read only when HasTakeOff is set; otherwise no one domino is named and the
    // player is told to take off several.
    const QString undo = dead.HasTakeOff
                             ? QCoreApplication::translate("Hint", "Nimm den Stein %1 wieder weg.").arg(Label(dead.TakeOffPair))
                             : QCoreApplication::translate("Hint", "Nimm mehrere Steine wieder weg.");
    return why + QLatin1Char(' ') + undo;
}

// The cell's one partner, by where it lies from the cell.
QString CellSingle(const TPosition& position, const TStep& step)
{
    const TCellAt cell = step.Cell;
    // The cell can be either end of the placement, so the partner is whichever end it is not.
    const TCellAt partner = step.Lay.Anchor == cell ? step.Lay.Partner : step.Lay.Anchor;
    QString sentence;
    // The two cells are neighbours and differ in either column or row, which is why the last
    // branch can only mean below. A cell at row 2, column 3 with its partner at row 2, column 4
    // gets "rechts daneben".
    if (partner.Col > cell.Col)
        sentence = QCoreApplication::translate(
            "Hint", "Die %1 in Zeile %2, Spalte %3 hat nur noch einen Partner: die %4 rechts daneben.");
    else if (partner.Col < cell.Col)
        sentence = QCoreApplication::translate(
            "Hint", "Die %1 in Zeile %2, Spalte %3 hat nur noch einen Partner: die %4 links daneben.");
    else if (partner.Row < cell.Row)
        sentence =
            QCoreApplication::translate("Hint", "Die %1 in Zeile %2, Spalte %3 hat nur noch einen Partner: die %4 darüber.");
    else
        sentence =
            QCoreApplication::translate("Hint", "Die %1 in Zeile %2, Spalte %3 hat nur noch einen Partner: die %4 darunter.");
    // WithCell uses up %1 to %3 and leaves %4 for the partner's number.
    return WithCell(sentence, position, cell).arg(position.Number(partner));
}

QString Lay(const TPosition& position, const THint& hint)
{
    const TStep& step = hint.Step;
    if (hint.Rule == TRule::CellSingle)
        return CellSingle(position, step);
    // An empty proof means there are no other places to speak of; with a proof, the other places
    // exist but are covered or separated by marks.
    if (step.Proof.empty())
        return QCoreApplication::translate("Hint", "Stein %1 passt nur hier: Einen anderen Platz gibt es für ihn nicht.")
            .arg(Label(step.Pair));
    return QCoreApplication::translate("Hint", "Stein %1 passt nur noch hier: seine anderen Plätze sind belegt oder getrennt.")
        .arg(Label(step.Pair));
}

QString Set(const TPosition& position, const TStep& step)
{
    // Two or three cells, each with a domino of its own.
    QString sentence =
        step.Proof.size() == 2
            ? QCoreApplication::translate(
                  "Hint", "Die %1 in Zeile %2, Spalte %3 und die %4 in Zeile %5, Spalte %6 können nur zu den Steinen %7 "
                          "und %8 gehören, jede zu einem eigenen; also liegen diese Steine nirgends sonst.")
            : QCoreApplication::translate(
                  "Hint", "Die %1 in Zeile %2, Spalte %3, die %4 in Zeile %5, Spalte %6 und die %7 in Zeile %8, Spalte "
                          "%9 können nur zu den Steinen %10, %11 und %12 gehören, jede zu einem eigenen; also liegen "
                          "diese Steine nirgends sonst.");
    // Cells must go in before dominoes. Two cells use %1 to %6 and leave %7 and %8; three use %1
    // to %9 and leave %10 to %12, which Qt reads as two-digit placeholders. The step must bring as
    // many pairs as cells, two or three, for the sentence to come out full.
    for (const TCellAt cell : step.Proof)
        sentence = WithCell(sentence, position, cell);
    for (const TDomino& pair : step.Pairs)
        sentence = sentence.arg(Label(pair));
    return sentence;
}

// Where a domino lies, by its row and columns or its column and rows.
QString Place(TPlacement placement)
{
    // Gives a phrase, not a sentence; Chain sets it in after the domino's name. The shared
    // coordinate is named once: row 2, columns 3 and 4 becomes "in Zeile 2, Spalte 3 und 4".
    if (placement.Anchor.Row == placement.Partner.Row)
        return QCoreApplication::translate("Hint", "in Zeile %1, Spalte %2 und %3", "where a domino lies across")
            .arg(placement.Anchor.Row)
            .arg(placement.Anchor.Col)
            .arg(placement.Partner.Col);
    return QCoreApplication::translate("Hint", "in Spalte %1, Zeile %2 und %3", "where a domino stands")
        .arg(placement.Anchor.Col)
        .arg(placement.Anchor.Row)
        .arg(placement.Partner.Row);
}

// The contradiction a trial ends in. IsPair decides whether Pair or Cell of the link is the one to
// read.
QString Wall(const TPosition& position, const TLink& link)
{
    if (link.IsPair)
        return QCoreApplication::translate("Hint", "Dann bliebe für Stein %1 kein Platz.").arg(Label(link.Pair));
    return WithCell(QCoreApplication::translate("Hint", "Dann bliebe für die %1 in Zeile %2, Spalte %3 kein Partner."),
                    position, link.Cell);
}

// Why a step of the chain rules its placements out, in the trial's
// "would": the rule's reason, before the placements (after them for parity,
// whose reason is what laying the one placement would do).
QString RuledOutBecause(const TPosition& position, const TLink& link)
{
    switch (link.Rule) {
    case TRule::PairCoversCell:
        // The domino stands first in the sentence but has the number %4, since WithCell takes the
        // three lowest placeholders wherever they stand.
        return WithCell(QCoreApplication::translate("Hint", "Jeder Platz von Stein %4 deckte dann die %1 in Zeile %2, Spalte %3."),
                        position, link.Cell)
            .arg(Label(link.Pair));
    case TRule::CellUsesPair:
        return WithCell(QCoreApplication::translate("Hint",
                                                    "Die %1 in Zeile %2, Spalte %3 könnte dann nur zu Stein %4 gehören."),
                        position, link.Cell)
            .arg(Label(link.Pair));
    case TRule::Parity:
        // About holds the cells that would be cut off. A single one is described as a cell without
        // partner, because "one cell with partners only among themselves" would make no sense.
        if (link.About.size() == 1)
            return WithCell(QCoreApplication::translate("Hint", "Sonst hätte die %1 in Zeile %2, Spalte %3 keinen Partner mehr."),
                            position, link.About.front());
        return QCoreApplication::translate("Hint", "Sonst hätten %n Felder nur noch untereinander Partner, eine ungerade Zahl.",
                                           nullptr, static_cast<int>(link.About.size()));
    case TRule::Set: {
        // The two sentences have room for exactly two or three cells with as many dominoes. Other
        // counts would leave placeholders showing, so no reason is given and Chain lists the
        // placements alone.
        if (link.About.size() != link.Pairs.size() || (link.About.size() != 2 && link.About.size() != 3))
            return {};
        QString sentence =
            link.About.size() == 2
                ? QCoreApplication::translate(
                      "Hint", "Die %1 in Zeile %2, Spalte %3 und die %4 in Zeile %5, Spalte %6 könnten dann nur zu den "
                              "Steinen %7 und %8 gehören, jede zu einem eigenen.")
                : QCoreApplication::translate(
                      "Hint", "Die %1 in Zeile %2, Spalte %3, die %4 in Zeile %5, Spalte %6 und die %7 in Zeile %8, "
                              "Spalte %9 könnten dann nur zu den Steinen %10, %11 und %12 gehören, jede zu einem eigenen.");
        for (const TCellAt cell : link.About)
            sentence = WithCell(sentence, position, cell);
        for (const TDomino& pair : link.Pairs)
            sentence = sentence.arg(Label(pair));
        return sentence;
    }
    // For the other rules the placements ruled out stand without a reason; Chain checks for the
    // empty text.
    default:
        return {};
    }
}

// One sentence per link of the chain, numbered as the cells over the board
// are; the inner assumption's links indented under it.
QString Chain(const TPosition& position, const std::vector<TLink>& chain)
{
    QStringList lines;
    int number = 0;
    for (const TLink& link : chain) {
        QString sentence;
        switch (link.Kind) {
        case TLinkKind::Assume:
            sentence = QCoreApplication::translate("Hint", "Angenommen, Stein %1 läge %2:")
                           .arg(Label(position, link.Placement), Place(link.Placement));
            break;
        case TLinkKind::InnerAssume:
            sentence = QCoreApplication::translate("Hint", "Läge dann noch Stein %1 %2:")
                           .arg(Label(position, link.Placement), Place(link.Placement));
            break;
        case TLinkKind::Lay:
            sentence = QCoreApplication::translate("Hint", "Stein %1 müsste %2 liegen.")
                           .arg(Label(position, link.Placement), Place(link.Placement));
            break;
        case TLinkKind::RuleOut: {
            QStringList gone;
            for (const TPlacement& placement : link.Placements)
                gone << QCoreApplication::translate("Hint", "Stein %1 könnte nicht mehr %2 liegen.")
                            .arg(Label(position, placement), Place(placement));
            // The parity reason begins with "Sonst" and makes sense only after the placement it
            // refers to; the other reasons are causes and read before their results.
            const QString why = RuledOutBecause(position, link);
            if (link.Rule == TRule::Parity)
                gone << why;
            else if (!why.isEmpty())
                gone.prepend(why);
            sentence = gone.join(QLatin1Char(' '));
            break;
        }
        case TLinkKind::LeftEmpty:
            sentence = Wall(position, link);
            break;
        case TLinkKind::InnerGone:
            // The conclusion closes the wall's line: it has no cells of its own.
            if (!lines.isEmpty())
                lines.back() += QLatin1Char(' ') + QCoreApplication::translate("Hint", "Also liegt Stein %1 dort nicht.")
                                                       .arg(Label(position, link.Placement));
            // This continues the loop over the links, not just the switch, so the link gets
            // neither a line nor a number and the count stays in step with the board.
            continue;
        }
        const QString indent = link.Inner ? QStringLiteral("    ") : QString();
        // The count runs on through the inner links and does not start again. The sentence is put
        // in last, so the number cannot land in it.
        lines << indent + QStringLiteral("%1. %2").arg(++number).arg(sentence);
    }
    // The conclusion names the placement of the first link, so a chain has to begin with the
    // assumption it refutes.
    if (!chain.empty())
        lines.back() += QLatin1Char(' ') + QCoreApplication::translate("Hint", "Also liegt Stein %1 hier nicht.")
                                               .arg(Label(position, chain.front().Placement));
    return lines.join(QLatin1Char('\n'));
}

// The assumption one level deeper: what its trial runs into.
QString DeepAssumption(const TPosition& position, const TStep& step)
{
    if (step.EmptyIsPair)
        return QCoreApplication::translate("Hint", "Läge hier Stein %1, bliebe nach einer weiteren Annahme für Stein %2 "
                                                   "kein Platz.")
            .arg(Label(position, step.Assumed), Label(step.EmptyPair));
    return QCoreApplication::translate("Hint", "Läge hier Stein %1, bliebe nach einer weiteren Annahme für die %2 in "
                                               "Zeile %3, Spalte %4 kein Partner.")
        .arg(Label(position, step.Assumed))
        .arg(position.Number(step.EmptyCell))
        .arg(step.EmptyCell.Row)
        .arg(step.EmptyCell.Col);
}

// Words the rules that exclude places rather than lay a domino. Which fields of the step are read
// depends on the rule: Pair and Cell, Proof with Removed, Proof with Pairs, or Assumed with what
// it leaves empty.
QString Marks(const TPosition& position, const THint& hint)
{
    const TStep& step = hint.Step;
    switch (hint.Rule) {
    case TRule::PairCoversCell:
        // The domino is %1 here and the cell follows from %2, so the values are chained in that
        // order and WithCell, which would put the cell first, does not fit.
        return QCoreApplication::translate(
                   "Hint", "Jeder Platz von Stein %1 deckt die %2 in Zeile %3, Spalte %4; also liegt dort kein anderer Stein.")
            .arg(Label(step.Pair))
            .arg(position.Number(step.Cell))
            .arg(step.Cell.Row)
            .arg(step.Cell.Col);
    case TRule::CellUsesPair:
        // %4 stands twice and the one arg at the end fills both.
        return WithCell(QCoreApplication::translate("Hint", "Die %1 in Zeile %2, Spalte %3 kann nur zu Stein %4 gehören; "
                                                            "also liegt Stein %4 nirgends sonst."),
                        position, step.Cell)
            .arg(Label(step.Pair));
    case TRule::Parity:
        // Proof is the group that would be cut off and the first of Removed is the placement that
        // would do it, so Removed must not be empty.
        if (step.Proof.size() == 1)
            return QCoreApplication::translate(
                       "Hint", "Läge hier Stein %1, hätte die %2 in Zeile %3, Spalte %4 keinen Partner mehr.")
                .arg(Label(position, step.Removed.front()))
                .arg(position.Number(step.Proof.front()))
                .arg(step.Proof.front().Row)
                .arg(step.Proof.front().Col);
    {
        const int group = static_cast<int>(step.Proof.size());
        // translate fills %n with the group's size, leaving %1 for the domino.
        return QCoreApplication::translate(
                   "Hint", "Läge hier Stein %1, hätten %n Felder nur noch untereinander Partner, eine ungerade Zahl.",
                   nullptr, group)
            .arg(Label(position, step.Removed.front()));
    }
    case TRule::Set:
        return Set(position, step);
    case TRule::Assumption:
        // EmptyIsPair says which of EmptyPair and EmptyCell holds what the trial leaves without a
        // place.
        if (step.EmptyIsPair)
            return QCoreApplication::translate("Hint", "Läge hier Stein %1, bliebe für Stein %2 kein Platz.")
                .arg(Label(position, step.Assumed), Label(step.EmptyPair));
        return QCoreApplication::translate("Hint",
                                           "Läge hier Stein %1, bliebe für die %2 in Zeile %3, Spalte %4 kein Partner.")
            .arg(Label(position, step.Assumed))
            .arg(position.Number(step.EmptyCell))
            .arg(step.EmptyCell.Row)
            .arg(step.EmptyCell.Col);
    case TRule::DeepAssumption:
        // With a chain the player gets the numbered steps; without one, a single sentence names
        // the assumption and where it ends.
        if (!hint.Chain.empty())
            return Chain(position, hint.Chain);
        return DeepAssumption(position, step);
    // CellSingle is worded by Lay. A rule without a sentence here yields an empty text.
    default:
        return {};
    }
}
} // namespace

QString HintSentence(const TPosition& position, const THint& hint)
{
    switch (hint.Kind) {
    case THintKind::Solved:
        return QCoreApplication::translate("Hint", "Alle Steine liegen.");
    case THintKind::WrongMark:
        return WrongMark(position, hint);
    case THintKind::DeadEnd:
        return DeadEnd(position, hint);
    case THintKind::Lay:
        return Lay(position, hint);
    case THintKind::Marks:
        return Marks(position, hint);
    case THintKind::Several:
        // Used where more than one continuation is possible, so the domino is offered as one that
        // fits, not as one that must lie here.
        return QCoreApplication::translate("Hint", "Hier gibt es mehrere Möglichkeiten; Stein %1 passt hier. Jede Lösung zählt.")
            .arg(Label(position, hint.Domino));
    case THintKind::TryOut:
        // %n is filled from Partners inside translate, before WithCell sets the cell's three
        // values.
        return WithCell(QCoreApplication::translate("Hint",
                                                    "Hier hilft nur Ausprobieren: Die %1 in Zeile %2, Spalte %3 hat noch %n "
                                                    "mögliche Partner; lege einen probeweise und sieh, ob alles aufgeht.",
                                                    nullptr, hint.Partners),
                        position, hint.TryCell);
    }
    // Reached only if Kind holds none of the values above; the caller then gets an empty text.
    return {};
}
