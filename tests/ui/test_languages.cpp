// The game in English and German: which language a desktop gets, the window's
// words and what the screen reader is told in English, Qt's own texts in the
// same language, and every caption and button fitting its control in both.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "WindowFixture.h"
#include "ui/access/Announcer.h"
#include "ui/aids/Difficulty.h"
#include "ui/text/CodeTexts.h"
#include "ui/text/CommandLineText.h"
#include "ui/text/HelpText.h"
#include "ui/text/HintText.h"
#include "ui/text/Language.h"
#include "ui/text/LevelText.h"
#include "ui/text/RecordTexts.h"
#include "ui/text/SpokenText.h"

namespace {
// Seed 11's board, 6 x 5, as it is dealt:
//   5 3 4 4 4 5
//   3 3 1 5 1 4
//   2 3 5 5 3 2
//   1 4 2 1 4 2
//   5 2 2 3 1 1
QString Text(QWidget* control)
{
    // A control is asked for its words by what it is: a label or button gives its text, a group
    // box its title. The casts accept subclasses too, so radio items answer as buttons.
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    // Anything else, a null pointer included, gives an empty string, because qobject_cast of null
    // is null. englishWindow relies on that: a name that finds no control fails the comparison
    // instead of crashing. textsFit uses the empty string to pass over plain containers.
    return {};
}
// A board of 4 x 3 for the hint's sentences, which read only its numbers:
//   1 2 3 4
//   5 6 7 8
//   9 1 2 3
TPosition NumberedBoard()
{
    // Numbers run row by row, while the hints below name cells as {column, row}, both counted from
    // 1. The cell {4, 2} is therefore entry (2 - 1) * 4 + (4 - 1) = 7, counted from 0, which holds
    // the 8; the sentences for it say "row 2, column 4". Change a number here and the expected
    // sentences change with it.
    TPosition position;
    position.Cols = 4;
    position.Rows = 3;
    position.Numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    // Sized from Numbers, so that both arrays keep one entry for each cell if the board is ever
    // changed.
    position.Cover.assign(position.Numbers.size(), -1);
    return position;
}

// The rule goes into the hint and into its step, so a sentence gets the same answer whichever of
// the two it is chosen by. What else a sentence needs (cells, pairs, counts) is filled in by the
// caller afterwards.
THint Hint(THintKind kind, TRule rule = TRule::None)
{
    THint hint;
    hint.Kind = kind;
    hint.Rule = rule;
    hint.Step.Rule = rule;
    return hint;
}
} // namespace

// addColumn<THint> and QFETCH carry the hints through Qt's metatype system, which needs the type
// declared to it. The macro has to stand outside any namespace and ahead of its first use in the
// class below.
Q_DECLARE_METATYPE(THint)

class LanguagesTest : public QObject {
    Q_OBJECT

    OpenedWindow opened;

    // Gives the announcements made while the action runs, in their order. The window must already
    // be open, since the announcer is looked up in it. Comparing the whole list catches a sentence
    // said twice or one too many, as well as a wrong one.
    QStringList Heard(const std::function<void()>& action)
    {
        auto* announcer = opened.window->findChild<TAnnouncer*>();
        // The spy has to exist before the action, as it records only signals sent after it was
        // connected. It goes out of scope with this call, so the next action starts with an empty
        // list.
        QSignalSpy spy(announcer, &TAnnouncer::Announced);
        action();
        QStringList said;
        // Each entry is the argument list of one Announced signal; the sentence is its first
        // argument.
        for (const QList<QVariant>& call : spy)
            said << call.at(0).toString();
        return said;
    }

private slots:
    // Qt Test calls this after each test function and after each row of its data, failed ones too.
    // So every row opens a window of its own, and a row that switched to English does not leave
    // English to the next one. hintSentences and reviewed count on it: they compare the German
    // first without installing it.
    void cleanup()
    {
        opened.Close();
        QVERIFY(InstallLanguage(QStringLiteral("de")));
    }

    void choice_data()
    {
        // The columns are the languages a desktop asks for, best first, and the language the game
        // should take. The first entry whose language the game has wins; region and encoding do
        // not matter, and German is the answer when no entry fits.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English desktop") << QStringList{"en-US", "en"} << "en";
        QTest::newRow("British English") << QStringList{"en-GB"} << "en";
        QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        // "C" and "POSIX" name no language, so they are treated like an empty list and end in
        // German, not in English.
        QTest::newRow("C locale") << QStringList{"C"} << "de";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "de";
        QTest::newRow("nothing at all") << QStringList{} << "de";
        // Entries without a translation are passed over, not taken as a reason to give up: "fr-FR"
        // and "fr" match nothing, so the third entry, "en-US", decides. In the next row "de"
        // stands before "en" and wins by its place in the list.
        QTest::newRow("French, then English") << QStringList{"fr-FR", "fr", "en-US"} << "en";
        QTest::newRow("French, then German, then English") << QStringList{"fr", "de", "en"} << "de";
        QTest::newRow("only French") << QStringList{"fr-FR"} << "de";
        // Here the region follows an underscore and an encoding follows a dot, unlike the "en-US"
        // form in the rows above. Both have to be cut off before the language is compared.
        QTest::newRow("POSIX spelling") << QStringList{"en_US.UTF-8"} << "en";
        // The language code must match as a whole. Comparing just the first two letters would take
        // "eng" for English and never reach "de".
        QTest::newRow("a language starting alike") << QStringList{"eng", "de"} << "de";
    }
    void choice()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(ChooseLanguage(uiLanguages), expected);
    }

    void unknownLanguageRefused()
    {
        // A refusal has to leave the installed language as it was. German is in place here because
        // cleanup installed it after the rows of choice.
        QVERIFY(!InstallLanguage(QStringLiteral("fr")));
        QCOMPARE(InstalledLanguage(), QStringLiteral("de"));
    }

    // Qt's own buttons and dialogs come in the game's language.
    void qtTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        // The English row matters as much as the German one: cleanup has put German back before it
        // runs, so "Cancel" appears only if switching also takes Qt's German texts away again.
        QTest::newRow("de") << "de" << "Abbrechen";
        QTest::newRow("en") << "en" << "Cancel";
    }
    void qtTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QVERIFY(InstallLanguage(language));
        // Qt files the words of its standard buttons under the context "QPlatformTheme".
        // translate() hands back the source text when it finds no translation, so it is the German
        // row that proves Qt's own catalogue was loaded.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void englishWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The first column is the control's object name, by which the test finds it in the window.
        // The line breaks belong to the expected text, as these captions are laid out over several
        // lines.
        QTest::newRow("availableCaption") << "availableCaption" << "Available\ndominoes";
        QTest::newRow("usedCaption") << "usedCaption" << "Used\ndominoes\n(click to remove)";
        QTest::newRow("newPuzzleButton") << "newPuzzleButton" << "New puzzle";
        QTest::newRow("solutionButton") << "solutionButton" << "Solution";
        QTest::newRow("sizeGroup") << "sizeGroup" << "Board size";
        QTest::newRow("resetButton") << "resetButton" << "Reset";
        QTest::newRow("hintButton") << "hintButton" << "Hint";
        QTest::newRow("levelGroup") << "levelGroup" << "Difficulty";
        QTest::newRow("ratingCaption") << "ratingCaption" << "This puzzle:";
        QTest::newRow("ratingLabel") << "ratingLabel" << "several solutions";
    }
    void englishWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The language is installed before the window opens, so the window is built with the
        // English texts from the start. The same order is kept in the other tests that open one.
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QVERIFY(opened.Open(11));
        QCOMPARE(Text(opened.window->findChild<QWidget*>(name)), text);
    }

    void englishDetails()
    {
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QVERIFY(opened.Open(11));
        TMainWindow& w = *opened.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quorvane"));
        // The list is in the order of the group's buttons, counted from 0, so an item moved in the
        // window fails here even if its wording is right.
        const QStringList levels{"Random", "Easy", "Medium", "Hard", "Very hard"};
        for (int i = 0; i < levels.size(); ++i)
            QCOMPARE(w.levelGroup->Button(i)->text(), levels[i]);
        // Button 5 is the sixth and largest size, as the sizes run 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x
        // 8, 10 x 9 from button 0 on.
        QCOMPARE(w.sizeGroup->Button(5)->text(), QStringLiteral("10 x 9"));
        // The names for the screen reader differ from the visible captions: they have no line
        // breaks, no "(click to remove)" and no colon. The rating itself goes into the label's
        // description, so that name and value can be read apart.
        QCOMPARE(w.availableList->accessibleName(), QStringLiteral("Available dominoes"));
        QCOMPARE(w.usedList->accessibleName(), QStringLiteral("Used dominoes"));
        QCOMPARE(w.ratingLabel->accessibleName(), QStringLiteral("This puzzle"));
        QCOMPARE(w.ratingLabel->accessibleDescription(), QStringLiteral("several solutions"));
        // The help is long, so it is pinned at its beginning, at the seam between two paragraphs
        // and at its end. A paragraph left in German at either end, or the two joined without the
        // blank line, fails.
        QVERIFY2(HelpText().startsWith(QStringLiteral("Dominoes lie hidden under the numbers")), qPrintable(HelpText()));
        // The keys' help, then the puzzle of the day's paragraph, English to the end.
        QVERIFY(HelpText().contains(
            QStringLiteral("Orca+F11 switches it to reading just the cell.\n\nMenu > Puzzle of the day (Ctrl+T): ")));
        QVERIFY(HelpText().endsWith(QStringLiteral("Solved on its day, it counts for the streak in the statistics.")));
    }

    void englishMessages()
    {
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QVERIFY(opened.Open(11));
        TMainWindow& w = *opened.window;
        // 5 - 3 at the top left, then again across the third row's 3 and 5.
        DragCells(w, 1, 1, 2, 1);
        // DragCells takes column and row of the first cell, then of the second. The first drag
        // covers 5 and 3; this one covers 3 and 5, the same domino the other way round, which lies
        // on the board already. Exactly one message is expected, so the first drag must raise
        // none.
        DragCells(w, 2, 3, 3, 3);
        QCOMPARE(opened.messages->Texts, QStringList{QStringLiteral("That domino is no longer available")});
    }

    // What the screen reader is told, action by action, on seed 11's board.
    void englishSpoken()
    {
        // The steps below build on each other: each starts from the board, the selected cell and
        // the undo history the one before it left. A step added, dropped or moved changes what the
        // later ones should say. The total is 15 because 6 x 5 cells make 30, two for each domino.
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QVERIFY(opened.Open(11));
        TMainWindow& w = *opened.window;
        QCOMPARE(Heard([&] { DragCells(w, 1, 1, 2, 1); }),
                 QStringList{"Domino 5–3 placed horizontally. 1 of 15 dominoes placed."});
        // S reads out the current cell and changes nothing, so the count stays at 1. The undo
        // after it therefore still meets the drag as the latest step.
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_S); }),
                 QStringList{"Row 1, column 1: 5, covered, domino 5–3 horizontal. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier); }),
                 QStringList{"Undone: domino 5–3 removed. 0 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier); }),
                 QStringList{"Redone: domino 5–3 placed. 1 of 15 dominoes placed."});
        // The redo before this one used up the single undone step. The key must still be answered
        // with a sentence, since silence would leave a listener guessing whether it was heard.
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier); }), QStringList{"Nothing to redo."});
        // A drag that starts and ends on one cell is a click, and a click on a covered cell takes
        // its domino off. The cells have to be free again for the divider in the next step.
        QCOMPARE(Heard([&] { DragCells(w, 1, 1, 1, 1); }), QStringList{"Domino 5–3 removed. 0 of 15 dominoes placed."});
        // Shift with an arrow toggles the divider between the current cell and its neighbour on
        // that side: here the 5 at row 1, column 1 and the 3 to its right. The same key again
        // removes it, which also leaves no divider in the way of the domino laid further down.
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_Right, Qt::ShiftModifier); }),
                 QStringList{"Divider set between 5 and 3, row 1, column 1."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_Right, Qt::ShiftModifier); }),
                 QStringList{"Divider removed between 5 and 3, row 1, column 1."});
        // The board holds six 3s: one in the first row, two in the second, two in the third, none
        // in the fourth and one in the fifth. The digit keys highlight a number, and 0 ends the
        // highlight and names the number it ended.
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_3); }), QStringList{"3 highlighted, 6 cells."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_0); }), QStringList{"3 no longer highlighted."});
        // Laying by keyboard takes two keys: Space picks the current cell, then an arrow lays the
        // domino over it and the neighbour on that side. Each key has its own announcement, so
        // they are checked apart.
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_Space); }), QStringList{"5 picked."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_Right); }), QStringList{"Domino placed. 1 of 15 dominoes placed."});
        // A click on one of these three buttons changes much at once but is told in a single
        // sentence. One announcement for each domino laid or taken off would make the list longer
        // and fail.
        QCOMPARE(Heard([&] { w.solutionButton->click(); }), QStringList{"Solution shown. All 15 dominoes placed."});
        QCOMPARE(Heard([&] { w.resetButton->click(); }), QStringList{"Board reset. 0 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { w.newPuzzleButton->click(); }), QStringList{"New puzzle: 6 x 5, 15 dominoes, several solutions."});
    }

    // The hint's sentence for each kind and rule, in German as the game
    // always said it (but the cell's one partner, now named) and in English.
    void hintSentences_data()
    {
        // Each row carries a hint made by hand and its sentence in both languages. The numbers in
        // the sentences come from NumberedBoard through the cells named in the hint, so the hints
        // need not be ones a solver would give for that board.
        QTest::addColumn<THint>("hint");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // The ending of a dead end that names no single domino to take off. It is kept here once,
        // since five of the German and five of the English sentences below end with it.
        const QString takeSeveral = QStringLiteral(" Nimm mehrere Steine wieder weg.");
        const QString takeSeveralEn = QStringLiteral(" Remove some of the dominoes you placed.");

        QTest::newRow("solved") << Hint(THintKind::Solved) << "Alle Steine liegen." << "All the dominoes are in place.";
        // This one variable is used for many rows. Streaming it into a row copies it as it is
        // then, so later changes do not reach earlier rows, but fields set for one row stay set
        // for the next until Hint() starts afresh.
        THint hint = Hint(THintKind::WrongMark);
        // A divider is given by the two cells on either side of it. {1, 1} and {2, 1} share their
        // row, so the sentence says "in row 1" and reads the numbers 1 and 2 from the board.
        hint.Mark = {{1, 1}, {2, 1}};
        hint.WrongMark = TWrongMarkReason::Every;
        QTest::newRow("wrong mark, on every completion")
            << hint
            << "Der Trennstrich zwischen der 1 und der 2 in Zeile 1 stimmt nicht: Ohne einen Stein hier lassen sich die "
               "freien Felder nicht mehr bedecken."
            << "The divider between the 1 and the 2 in row 1 is wrong: the free cells cannot be covered unless a "
               "domino lies here.";
        // Now the column is the shared part: {2, 1} holds the 2 and {2, 2} below it the 6, so the
        // sentence must change to "in column 2".
        hint.Mark = {{2, 1}, {2, 2}};
        hint.WrongMark = TWrongMarkReason::Alone;
        QTest::newRow("wrong mark, alone, in a column")
            << hint
            << "Der Trennstrich zwischen der 2 und der 6 in Spalte 2 stimmt nicht: Mit ihm lassen sich die freien Felder "
               "nicht mehr bedecken, ohne ihn schon."
            << "The divider between the 2 and the 6 in column 2 is wrong: with it in place, the free cells cannot be "
               "covered; without it, they can.";
        hint.Mark = {{3, 2}, {4, 2}};
        // The three reasons differ in what fails: a domino has to lie across the divider (Every),
        // this divider alone spoils the covering (Alone), or only all the dividers together do
        // (Some). In the last case removing this one need not be enough, hence the advice to
        // remove others too.
        hint.WrongMark = TWrongMarkReason::Some;
        QTest::newRow("wrong mark, one of several")
            << hint
            << "Der Trennstrich zwischen der 7 und der 8 in Zeile 2 stimmt nicht: Mit allen Trennstrichen lassen sich die "
               "freien Felder nicht mehr bedecken. Nimm ihn und weitere weg."
            << "The divider between the 7 and the 8 in row 2 is wrong: with all your dividers in place, the free cells "
               "cannot be covered. Remove it and some of the others.";

        hint = Hint(THintKind::DeadEnd);
        hint.DeadEnd.Reason = TDeadEndReason::CellBlocked;
        hint.DeadEnd.Cell = {3, 1};
        hint.DeadEnd.HasTakeOff = true;
        // A pair holds the two numbers of a domino, not a cell, although it is written the same
        // way: {4, 2} is domino 4–2 here, while {4, 2} as a cell would be the 8. The flag above is
        // what makes the sentence name this domino.
        hint.DeadEnd.TakeOffPair = {4, 2};
        QTest::newRow("dead end, a cell blocked")
            << hint << "Sackgasse: Die 3 in Zeile 1, Spalte 3 kann kein verfügbarer Stein mehr bedecken. Nimm den Stein "
                       "4 - 2 wieder weg."
            << "Dead end: no domino left can cover the 3 in row 1, column 3. Remove domino 4–2.";
        // A fresh hint clears the domino to take off. The dead ends from here on have none to name
        // and so end with the general advice.
        hint = Hint(THintKind::DeadEnd);
        hint.DeadEnd.Reason = TDeadEndReason::PairNowhere;
        hint.DeadEnd.Pair = {5, 5};
        QTest::newRow("dead end, a pair nowhere") << hint << "Sackgasse: Der Stein 5 - 5 passt nirgends mehr hin." + takeSeveral
                                                  << "Dead end: there is nowhere left for domino 5–5." + takeSeveralEn;
        hint.DeadEnd.Reason = TDeadEndReason::OddRegion;
        hint.DeadEnd.RegionSize = 3;
        QTest::newRow("dead end, an odd group")
            << hint << "Sackgasse: 3 freie Felder sind eingeschlossen, eine ungerade Zahl." + takeSeveral
            << "Dead end: 3 free cells are cut off, and an odd number of cells can never be covered." + takeSeveralEn;
        hint.DeadEnd.Reason = TDeadEndReason::NoCovering;
        // With NoCovering as the reason, RulesLeave picks the sentence: a cell without a partner,
        // a pair without a place, or neither. The cell {2, 3} is entry 2 * 4 + 1 = 9 of the board,
        // a 1.
        hint.RulesLeave = TRulesLeave::Cell;
        hint.EmptyCell = {2, 3};
        QTest::newRow("dead end, the rules leave a cell")
            << hint << "Sackgasse: Nach den Regeln bleibt für die 1 in Zeile 3, Spalte 2 kein Partner." + takeSeveral
            << "Dead end: the rules leave the 1 in row 3, column 2 with no partner." + takeSeveralEn;
        hint.RulesLeave = TRulesLeave::Pair;
        hint.EmptyPair = {3, 1};
        QTest::newRow("dead end, the rules leave a pair")
            << hint << "Sackgasse: Nach den Regeln bleibt für Stein 3 - 1 kein Platz." + takeSeveral
            << "Dead end: the rules leave nowhere for domino 3–1." + takeSeveralEn;
        // EmptyCell and EmptyPair still hold the values of the two rows before. The general
        // sentence must come out all the same, so the choice has to follow RulesLeave and not
        // whether those fields are filled.
        hint.RulesLeave = TRulesLeave::Nothing;
        QTest::newRow("dead end, no covering")
            << hint
            << "Sackgasse: Die freien Felder lassen sich mit den verfügbaren Steinen nicht mehr bedecken." + takeSeveral
            << "Dead end: the dominoes left cannot cover the free cells." + takeSeveralEn;

        // The 6 in the middle of the second row, with its one partner on each side.
        const struct {
            const char* name;
            // The placement lists its left or upper cell first, so the 6 at {2, 2} is the first
            // cell for "right" and "below" and the second for "left" and "above". The sentence has
            // to find the partner from either end.
            TPlacement lay;
            const char* german;
            const char* english;
        } partners[] = {
            {"right", {{2, 2}, {3, 2}}, "die 7 rechts daneben.", "the 7 to its right."},
            {"left", {{1, 2}, {2, 2}}, "die 5 links daneben.", "the 5 to its left."},
            {"above", {{2, 1}, {2, 2}}, "die 2 darüber.", "the 2 above it."},
            {"below", {{2, 2}, {2, 3}}, "die 1 darunter.", "the 1 below it."},
        };
        // Four rows from one table, which differ only in the last words. For "below", the lay {2,
        // 2}, {2, 3} has its partner at {2, 3}, entry 9 of the board, so the sentence ends with
        // "the 1 below it".
        for (const auto& [name, lay, german, english] : partners) {
            hint = Hint(THintKind::Lay, TRule::CellSingle);
            hint.Step.Cell = {2, 2};
            hint.Step.Lay = lay;
            QTest::addRow("cell single, partner %s", name)
                << hint << QStringLiteral("Die 6 in Zeile 2, Spalte 2 hat nur noch einen Partner: ") + QString::fromUtf8(german)
                << QStringLiteral("The 6 in row 2, column 2 has only one partner left: ") + QString::fromUtf8(english);
        }
        hint = Hint(THintKind::Lay, TRule::PairSingle);
        hint.Step.Pair = {6, 5};
        QTest::newRow("pair single, no other place")
            << hint << "Stein 6 - 5 passt nur hier: Einen anderen Platz gibt es für ihn nicht."
            << "Domino 6–5 can only go here: there is no other place for it.";
        // What separates the two sentences is whether Proof is empty. Without proof the domino has
        // no other place at all; with at least one cell in it, other places exist but are covered
        // or divided off, and the sentence says "now".
        hint.Step.Proof = {{4, 1}};
        QTest::newRow("pair single") << hint
                                     << "Stein 6 - 5 passt nur noch hier: seine anderen Plätze sind belegt oder getrennt."
                                     << "Domino 6–5 can only go here now: its other places are covered or blocked by dividers.";

        hint = Hint(THintKind::Marks, TRule::PairCoversCell);
        hint.Step.Pair = {2, 1};
        hint.Step.Cell = {4, 1};
        QTest::newRow("pair covers cell")
            << hint << "Jeder Platz von Stein 2 - 1 deckt die 4 in Zeile 1, Spalte 4; also liegt dort kein anderer Stein."
            << "Wherever domino 2–1 goes, it covers the 4 in row 1, column 4, so no other domino can go there.";
        hint = Hint(THintKind::Marks, TRule::CellUsesPair);
        hint.Step.Pair = {9, 1};
        hint.Step.Cell = {1, 3};
        QTest::newRow("cell uses pair")
            << hint << "Die 9 in Zeile 3, Spalte 1 kann nur zu Stein 9 - 1 gehören; also liegt Stein 9 - 1 nirgends sonst."
            << "The 9 in row 3, column 1 can only be covered by domino 9–1, so domino 9–1 cannot go anywhere else.";
        hint = Hint(THintKind::Marks, TRule::Parity);
        // Removed holds one placement, by its cells. They carry 1 and 2, yet the sentence says
        // "domino 2–1", because a domino is named with its larger number first, whichever cell
        // comes first.
        hint.Step.Removed = {{{1, 1}, {2, 1}}};
        hint.Step.Proof = {{3, 1}};
        QTest::newRow("parity, one cell")
            << hint << "Läge hier Stein 2 - 1, hätte die 3 in Zeile 1, Spalte 3 keinen Partner mehr."
            << "If domino 2–1 went here, the 3 in row 1, column 3 would have no partner left.";
        hint.Step.Removed = {{{1, 1}, {1, 2}}};
        // The number of proof cells picks the wording: one cell is named with its number and
        // place, while more are only counted, three here. The placement above covers the 1 and the
        // 5 below it, so the domino is now 5–1.
        hint.Step.Proof = {{3, 1}, {4, 1}, {4, 2}};
        QTest::newRow("parity") << hint
                                << "Läge hier Stein 5 - 1, hätten 3 Felder nur noch untereinander Partner, eine ungerade Zahl."
                                << "If domino 5–1 went here, 3 cells would be cut off, and an odd number of cells can never be covered.";
        hint = Hint(THintKind::Marks, TRule::Set);
        // Proof and Pairs have the same length, as the rule says that so many cells need just so
        // many dominoes, one each. Two items are joined by "and" alone; the row after this has
        // three, to check the comma before the last two.
        hint.Step.Proof = {{1, 1}, {3, 1}};
        hint.Step.Pairs = {{4, 1}, {3, 2}};
        QTest::newRow("set of two")
            << hint
            << "Die 1 in Zeile 1, Spalte 1 und die 3 in Zeile 1, Spalte 3 können nur zu den Steinen 4 - 1 und 3 - 2 "
               "gehören, jede zu einem eigenen; also liegen diese Steine nirgends sonst."
            << "The 1 in row 1, column 1 and the 3 in row 1, column 3 can only be covered by dominoes 4–1 and 3–2, "
               "one each, so those dominoes cannot go anywhere else.";
        hint.Step.Proof = {{1, 1}, {3, 1}, {2, 3}};
        hint.Step.Pairs = {{4, 1}, {3, 2}, {9, 1}};
        QTest::newRow("set of three")
            << hint
            << "Die 1 in Zeile 1, Spalte 1, die 3 in Zeile 1, Spalte 3 und die 1 in Zeile 3, Spalte 2 können nur zu den "
               "Steinen 4 - 1, 3 - 2 und 9 - 1 gehören, jede zu einem eigenen; also liegen diese Steine nirgends sonst."
            << "The 1 in row 1, column 1, the 3 in row 1, column 3 and the 1 in row 3, column 2 can only be covered "
               "by dominoes 4–1, 3–2 and 9–1, one each, so those dominoes cannot go anywhere else.";
        hint = Hint(THintKind::Marks, TRule::Assumption);
        // The assumed placement is given right cell first, {2, 1} and then {1, 1}, and is still
        // called domino 2–1.
        hint.Step.Assumed = {{2, 1}, {1, 1}};
        hint.Step.EmptyCell = {4, 2};
        QTest::newRow("assumption, a cell left")
            << hint << "Läge hier Stein 2 - 1, bliebe für die 8 in Zeile 2, Spalte 4 kein Partner."
            << "If domino 2–1 went here, the rules would leave the 8 in row 2, column 4 with no partner.";
        // From here the flag makes the sentence speak of the pair. EmptyCell keeps its value from
        // the row before and must not show up in the text.
        hint.Step.EmptyIsPair = true;
        hint.Step.EmptyPair = {7, 3};
        QTest::newRow("assumption, a pair left") << hint << "Läge hier Stein 2 - 1, bliebe für Stein 7 - 3 kein Platz."
                                                 << "If domino 2–1 went here, the rules would leave nowhere for domino 7–3.";

        hint = Hint(THintKind::Several);
        // The cells {3, 3} and {4, 3} hold 2 and 3, so this is domino 3–2, again with the larger
        // number first.
        hint.Domino = {{3, 3}, {4, 3}};
        QTest::newRow("several") << hint << "Hier gibt es mehrere Möglichkeiten; Stein 3 - 2 passt hier. Jede Lösung zählt."
                                 << "More than one solution is possible from here. Domino 3–2 fits here, and any solution counts.";
        hint = Hint(THintKind::TryOut);
        hint.TryCell = {4, 3};
        hint.Partners = 2;
        QTest::newRow("try out")
            << hint
            << "Hier hilft nur Ausprobieren: Die 3 in Zeile 3, Spalte 4 hat noch 2 mögliche Partner; lege einen probeweise "
               "und sieh, ob alles aufgeht."
            << "Only trial and error will help now: the 3 in row 3, column 4 has 2 possible partners. Try one and see "
               "whether everything works out.";
    }
    void hintSentences()
    {
        QFETCH(THint, hint);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const TPosition board = NumberedBoard();
        // The German goes first because it is the language in place when a row starts. The same
        // hint is then put into words again after the switch, which shows that the sentence is
        // made on each call from the language installed at that moment.
        QCOMPARE(HintSentence(board, hint), german);
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QCOMPARE(HintSentence(board, hint), english);
    }

    // What counts is said in the form its number asks for, in both languages.
    void counted_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("laid");
        QTest::addColumn<QString>("sentence");
        // Three forms are needed in German: "liegt" for one, "liegen" for other counts including
        // none, and "Alle" when the count reaches the total. English keeps "placed" throughout and
        // differs only for the full board.
        QTest::newRow("de, none") << "de" << 0 << "0 von 15 Steinen liegen.";
        QTest::newRow("de, one") << "de" << 1 << "1 von 15 Steinen liegt.";
        QTest::newRow("de, two") << "de" << 2 << "2 von 15 Steinen liegen.";
        QTest::newRow("de, all") << "de" << 15 << "Alle 15 Steine liegen.";
        QTest::newRow("en, none") << "en" << 0 << "0 of 15 dominoes placed.";
        QTest::newRow("en, one") << "en" << 1 << "1 of 15 dominoes placed.";
        QTest::newRow("en, all") << "en" << 15 << "All 15 dominoes placed.";
    }
    void counted()
    {
        QFETCH(QString, language);
        QFETCH(int, laid);
        QFETCH(QString, sentence);
        QVERIFY(InstallLanguage(language));
        QCOMPARE(SpokenText::Count(laid, 15), sentence);
    }

    // The English as the review left it, sentence by sentence, beside the
    // German it stands for (unchanged).
    void reviewed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // The first column is a key that reviewed() turns into a call; the row's own name is there
        // for the test's output. A new row needs a branch for its key there.
        QTest::newRow("undo of a take-off") << "undo relaid" << "Rückgängig: Stein 4 - 4 wieder gelegt."
                                            << "Undone: domino 4–4 put back.";
        QTest::newRow("undo of a lay") << "undo retaken" << "Rückgängig: Stein 4 - 4 wieder weggenommen."
                                       << "Undone: domino 4–4 removed.";
        QTest::newRow("redo of a take-off") << "redo retaken" << "Wiederholt: Stein 4 - 4 wieder weggenommen."
                                            << "Redone: domino 4–4 removed.";
        QTest::newRow("undo of a reset") << "undo reset" << "Rückgängig: Zurücksetzen." << "Reset undone.";
        QTest::newRow("a divider on a side") << "side" << "kein Stein nach rechts" << "divider to the right";
        QTest::newRow("all highlights cleared") << "all unmarked" << "Alle Markierungen aufgehoben."
                                                << "All highlights cleared.";
        QTest::newRow("a pick dropped") << "pick dropped" << "Wahl der 5 aufgehoben." << "5 no longer picked.";
        QTest::newRow("a code without its size")
            << "no size" << "Der Code beginnt nicht mit der Größe, etwa „6x5:“."
            << "The code does not start with the size, such as “6x5:”.";
        QTest::newRow("a size not offered")
            << "size not offered" << "Die Größe 7 x 7 gibt es nicht, nur 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 und 10 x 9."
            << "There is no 7 x 7 board; the sizes are 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 and 10 x 9.";
        QTest::newRow("a digit out of range")
            << "digit range" << "Die Ziffer 7 an Stelle 3 passt nicht: Bei 5 Zeilen gehen die Zahlen von 1 bis 5."
            << "The digit 7 at position 3 is out of range: with 5 rows, the numbers run from 1 to 5.";
        QTest::newRow("clearing the statistics")
            << "clear question" << "Die ganze Statistik löschen? Das lässt sich nicht rückgängig machen."
            << "Clear all the statistics? This cannot be undone.";
        QTest::newRow("the sheet's title") << "sheet title" << "Quorvane – 10 x 9, Sehr schwer"
                                           << "Quorvane – 10 x 9, Very hard";
        QTest::newRow("the sheet's rules")
            << "sheet rules"
            << "Lege alle Domino-Steine so auf das Spielfeld, dass jeder Stein zwei benachbarte Felder mit seinen "
               "beiden Zahlen bedeckt. Jedes Zahlenpaar kommt genau einmal vor."
            << "Place every domino on the board so that it covers two neighbouring cells showing its two numbers. "
               "Each pair of numbers appears exactly once.";
    }
    void reviewed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // Called once in each language, so whatever depends on the language has to be made in
        // here. The domino's label is the case in point: it reads "4 - 4" in German and "4–4" in
        // English, and a label made once outside would carry the German form into the English
        // sentence.
        const auto said = [&kind]() -> QString {
            const QString label = SpokenText::DominoName(4, 4);
            TCodeCheck check;
            if (kind == "undo relaid")
                return SpokenText::StepRelaid(true, label);
            // The first argument tells undo from redo: true gives "Undone", false "Redone". Taking
            // a domino off again can come from either, which is why this call appears twice.
            if (kind == "undo retaken")
                return SpokenText::StepRetaken(true, label);
            if (kind == "redo retaken")
                return SpokenText::StepRetaken(false, label);
            if (kind == "undo reset")
                return SpokenText::Step(true, TChange::Reset);
            if (kind == "side")
                return SpokenText::MarkOnSide(1, 0, false);
            if (kind == "all unmarked")
                return SpokenText::AllUnmarked();
            if (kind == "pick dropped")
                return SpokenText::PickDropped(5);
            if (kind == "no size") {
                check.Fault = TCodeFault::NoSize;
                return CodeFaultText(check);
            }
            if (kind == "size not offered") {
                check.Fault = TCodeFault::SizeNotOffered;
                check.Cols = 7;
                check.Rows = 7;
                return CodeFaultText(check);
            }
            // Only the fields this fault's sentence mentions are filled in. The upper end of the
            // range follows from the rows: 5 rows mean numbers from 1 to 5, so the digit 7 is
            // refused.
            if (kind == "digit range") {
                check.Fault = TCodeFault::DigitRange;
                check.Digit = 7;
                check.Position = 3;
                check.Rows = 5;
                return CodeFaultText(check);
            }
            if (kind == "clear question")
                return RecordTexts::ClearQuestion();
            if (kind == "sheet title")
                return SheetTitleText(10, 9, LevelName(TLevel::SehrSchwer));
            if (kind == "sheet rules")
                return SheetRulesText();
            // A key without a branch ends here, and its row fails in the comparison rather than
            // passing unnoticed.
            return {};
        };
        QCOMPARE(said(), german);
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QCOMPARE(said(), english);
    }

    // Every sentence that says a count, at one and at two, in both languages.
    void plurals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sentence");
        // One line for each kind of sentence, with its text at one and at two in both languages.
        // Nine kinds give 36 rows, each named by language, kind and count, so a failure points to
        // its single sentence.
        const struct {
            const char* kind;
            const char* de1;
            const char* de2;
            const char* en1;
            const char* en2;
        } rows[] = {
            {"laid", "1 von 15 Steinen liegt.", "2 von 15 Steinen liegen.", "1 of 15 dominoes placed.",
             "2 of 15 dominoes placed."},
            {"proposed", "1 vorgeschlagener Trennstrich gesetzt.", "2 vorgeschlagene Trennstriche gesetzt.",
             "1 proposed divider set.", "2 proposed dividers set."},
            {"highlighted", "3 markiert, 1 Feld.", "3 markiert, 2 Felder.", "3 highlighted, 1 cell.",
             "3 highlighted, 2 cells."},
            {"digits", "Der Code hat 1 Ziffer statt 30.", "Der Code hat 2 Ziffern statt 30.",
             "The code has 1 digit instead of 30.", "The code has 2 digits instead of 30."},
            {"number count", "Die Zahl 4 kommt 1-mal vor statt 6-mal.", "Die Zahl 4 kommt 2-mal vor statt 6-mal.",
             "The code has 1 cell with the number 4 instead of 6.", "The code has 2 cells with the number 4 instead of 6."},
            {"odd group", "Sackgasse: 1 freies Feld ist eingeschlossen, eine ungerade Zahl. Nimm mehrere Steine wieder weg.",
             "Sackgasse: 2 freie Felder sind eingeschlossen, eine ungerade Zahl. Nimm mehrere Steine wieder weg.",
             "Dead end: 1 free cell is cut off on its own. Remove some of the dominoes you placed.",
             "Dead end: 2 free cells are cut off, and an odd number of cells can never be covered. Remove some of the "
             "dominoes you placed."},
            {"try out",
             "Hier hilft nur Ausprobieren: Die 3 in Zeile 3, Spalte 4 hat noch 1 möglichen Partner; lege ihn probeweise "
             "und sieh, ob alles aufgeht.",
             "Hier hilft nur Ausprobieren: Die 3 in Zeile 3, Spalte 4 hat noch 2 mögliche Partner; lege einen probeweise "
             "und sieh, ob alles aufgeht.",
             "Only trial and error will help now: the 3 in row 3, column 4 has 1 possible partner. Try it and see "
             "whether everything works out.",
             "Only trial and error will help now: the 3 in row 3, column 4 has 2 possible partners. Try one and see "
             "whether everything works out."},
            {"skipped", "Nicht lesbare Zeilen übersprungen: 1.", "Nicht lesbare Zeilen übersprungen: 2.",
             "1 unreadable line skipped.", "2 unreadable lines skipped."},
            {"new puzzle", "Neues Puzzle: 6 x 5, 1 Stein, mehrere Lösungen.",
             "Neues Puzzle: 6 x 5, 2 Steine, mehrere Lösungen.", "New puzzle: 6 x 5, 1 domino, several solutions.",
             "New puzzle: 6 x 5, 2 dominoes, several solutions."},
        };
        // The texts are turned into QString by way of UTF-8, since they contain umlauts.
        for (const auto& row : rows) {
            QTest::addRow("de, %s, 1", row.kind) << "de" << row.kind << 1 << QString::fromUtf8(row.de1);
            QTest::addRow("de, %s, 2", row.kind) << "de" << row.kind << 2 << QString::fromUtf8(row.de2);
            QTest::addRow("en, %s, 1", row.kind) << "en" << row.kind << 1 << QString::fromUtf8(row.en1);
            QTest::addRow("en, %s, 2", row.kind) << "en" << row.kind << 2 << QString::fromUtf8(row.en2);
        }
    }
    void plurals()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(QString, sentence);
        QVERIFY(InstallLanguage(language));
        QString said;
        if (kind == "laid") {
            said = SpokenText::Count(count, 15);
        } else if (kind == "proposed") {
            said = SpokenText::ProposedMarksSet(count);
        } else if (kind == "highlighted") {
            said = SpokenText::NumberMarked(3, count);
        } else if (kind == "digits" || kind == "number count") {
            TCodeCheck check;
            // Two faults share this branch because both set a found count against an expected one.
            // A 6 x 5 code has 30 digits, and its 30 cells are shared evenly by the numbers 1 to
            // 5, which makes 6 for each number.
            check.Fault = kind == "digits" ? TCodeFault::DigitCount : TCodeFault::NumberCount;
            check.Found = count;
            check.Expected = kind == "digits" ? 30 : 6;
            check.Number = 4;
            said = CodeFaultText(check);
        } else if (kind == "odd group") {
            THint hint = Hint(THintKind::DeadEnd);
            hint.DeadEnd.Reason = TDeadEndReason::OddRegion;
            // Two cells are not an odd group; the count is passed in only to get the plural form.
            // At one, English uses a sentence of its own, "cut off on its own", where German keeps
            // the same sentence in the singular.
            hint.DeadEnd.RegionSize = count;
            said = HintSentence(NumberedBoard(), hint);
        } else if (kind == "try out") {
            THint hint = Hint(THintKind::TryOut);
            hint.TryCell = {4, 3};
            // The count changes more than the noun: with one partner the advice is to try "it",
            // with two to try "one".
            hint.Partners = count;
            said = HintSentence(NumberedBoard(), hint);
        } else if (kind == "skipped") {
            said = RecordTexts::Skipped(count);
        } else if (kind == "new puzzle") {
            said = SpokenText::NewPuzzle(6, 5, count, LevelText::SeveralSolutions());
        }
        // A kind that no branch above knows leaves the sentence empty and fails here.
        QCOMPARE(said, sentence);
    }

    // The command line in the language asked for: the levels' names it
    // lists, and the message made after its first application object ended.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString none;
        QTest::newRow("en, an unknown level")
            << QStringList{"--language", "en", "--generate", "1", "--level", "impossible"} << 2 << none
            << "quorvane: unknown level “impossible” (the levels are random, easy, medium, hard, very-hard and extreme)\n";
        QTest::newRow("de, an unknown level")
            << QStringList{"--language", "de", "--generate", "1", "--level", "impossible"} << 2 << none
            << "quorvane: unbekannte Schwierigkeit „impossible“ (es gibt zufall, leicht, mittel, schwer, "
               "sehr-schwer und extrem)\n";
        QTest::newRow("en, a folder that does not exist")
            << QStringList{"--language", "en", "--generate", "1", "--pdf", "/nonexistent/folder/sheet.pdf"} << 2 << none
            << "quorvane: cannot write the file “/nonexistent/folder/sheet.pdf”: ";
        QTest::newRow("de, a folder that does not exist")
            << QStringList{"--language", "de", "--generate", "1", "--pdf", "/nonexistent/folder/sheet.pdf"} << 2 << none
            << "quorvane: die Datei „/nonexistent/folder/sheet.pdf“ lässt sich nicht schreiben: ";
        // The level names of both languages are accepted whichever language is asked for, so a
        // script written with "sehr-schwer" also works in English. The puzzle is a new one on each
        // run; only the size its code starts with can be expected.
        QTest::newRow("en, a German key") << QStringList{"--language", "en", "--generate", "1", "--level", "sehr-schwer"}
                                          << 0 << "6x5:" << none;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess quorvane;
        // The program runs as a process of its own, so InstallLanguage in this test has no effect
        // on it and each row passes --language instead. QUORVANE_BINARY is the path to it, set
        // when the tests are built.
        quorvane.start(QStringLiteral(QUORVANE_BINARY), arguments);
        // Waits up to 60 seconds, as the program may have to generate a puzzle. The result is
        // false if it did not start as well, so the exit code below is not read from a process
        // that never ran.
        QVERIFY(quorvane.waitForFinished(60000));
        QCOMPARE(quorvane.exitCode(), exitCode);
        // Standard output is compared by its beginning, because the code of a generated puzzle is
        // not known in advance.
        QVERIFY(QString::fromUtf8(quorvane.readAllStandardOutput()).startsWith(out));
        // Kept in a variable because reading takes the output out of the process; a second read
        // would find nothing.
        const QString said = QString::fromUtf8(quorvane.readAllStandardError());
        // A row ending in ": " is followed by the system's own reason, in the
        // system's words: one line, something said.
        if (err.endsWith(QStringLiteral(": "))) {
            QVERIFY2(said.startsWith(err) && said.endsWith('\n') && said.count('\n') == 1, qPrintable(said));
            // The message without a reason would be the expected text and the line break, one
            // character longer than err. Anything beyond that is the system's reason.
            QVERIFY2(said.size() > err.size() + 1, qPrintable(said));
        } else {
            QCOMPARE(said, err);
        }
    }

    // --help lists the levels by the names of its language, wrapped under 80 columns.
    void helpLevels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lines");
        // The expected text includes the line break and the indent of the second line, so it
        // checks where the list is wrapped and not only its words.
        QTest::newRow("en") << "en"
                            << "  --level LEVEL    their difficulty: random, easy, medium, hard, very-hard or\n"
                               "                   extreme (default random)\n";
        QTest::newRow("de") << "de"
                            << "  --level STUFE    ihre Schwierigkeit: zufall, leicht, mittel, schwer,\n"
                               "                   sehr-schwer oder extrem (sonst zufall)\n";
    }
    void helpLevels()
    {
        QFETCH(QString, language);
        QFETCH(QString, lines);
        QVERIFY(InstallLanguage(language));
        const QString help = CommandLineText::Help();
        QVERIFY2(help.contains(lines), qPrintable(help));
        // The limit holds for the whole help, not just the lines about the levels: at most 79
        // characters in a line.
        for (const QString& line : help.split(QLatin1Char('\n')))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }

    // Each caption, button and item shows its whole text in its control, in
    // both languages: the size the style asks for it is within the control's.
    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "en"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void textsFit()
    {
        QFETCH(QString, language);
        QVERIFY(InstallLanguage(language));
        QVERIFY(opened.Open(11));
        TMainWindow& w = *opened.window;
        // Every rating the label can show, each in turn.
        QStringList ratings;
        // Starts at 1 because item 0, "Random", is something to ask for and not a rating a puzzle
        // can get.
        for (int i = 1; i < LevelItemCount; ++i)
            ratings << RatingText({1, LevelOfItem(i)});
        // Two more ratings come without a level. With them the list has LevelItemCount - 1 + 2
        // entries, and its size goes into the total at the end.
        ratings << RatingText({1, TLevel::None}) << RatingText({2, TLevel::None});
        // Counts the texts checked, to be compared with the expected total after the loop. Without
        // it, a control that was hidden or had lost its text would be skipped and the test would
        // still pass.
        int checked = 0;
        // QVERIFY2 returns from the function it stands in, which is this lambda. A text that does
        // not fit marks the test as failed, but the loop goes on to the remaining controls.
        const auto fits = [&](QWidget* control, const QString& what) {
            ++checked;
            const QString where = QStringLiteral("%1 \"%2\"").arg(control->objectName(), what);
            if (auto* label = qobject_cast<QLabel*>(control)) {
                // The text is laid out at the label's own width in a rectangle 10000 pixels high,
                // so the height it comes to is what it really needs and is not cut off by the
                // label.
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(0, 0, label->width(), 10000), Qt::TextWordWrap | int(label->alignment()), what);
                // The last line's descent may reach a pixel past the label's
                // bottom, as the German caption over the used list always did.
                QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height() + 1,
                         qPrintable(where + QStringLiteral(" needs %1 x %2").arg(needed.width()).arg(needed.height())));
                // Word wrap breaks no word: the longest word fits on its own.
                for (const QString& word : what.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    QVERIFY2(label->fontMetrics().horizontalAdvance(word) <= label->width(), qPrintable(where + word));
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                // The text in the part of the control the style leaves it: beside
                // a radio item's circle, inside a button's frame and margins.
                QStyleOptionButton option;
                // Takes over the button's rectangle, state and font. The style works out the room
                // for the text from these, so an option left without them would give a rectangle
                // that has nothing to do with this button.
                option.initFrom(button);
                option.text = button->text();
                // The style has separate rectangles for the two kinds of button. A radio item
                // measured as a push button would be given the space its circle takes up.
                const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
                const QRect room = button->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
                // The mnemonic flag leaves the "&" of a shortcut out of the width, since it is not
                // drawn.
                const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, what);
                // The width has to fit exactly, while the height may exceed the contents by up to
                // two pixels.
                QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height() + 2,
                         qPrintable(where + QStringLiteral(" needs %1 x %2 in %3 x %4")
                                                .arg(needed.width())
                                                .arg(needed.height())
                                                .arg(room.width())
                                                .arg(room.height())));
            } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                // The style has to know that the group box shows both a label and a frame, as it
                // places the title in relation to them.
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                const QRect caption =
                    group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
                // right() is the last pixel column inside the rectangle, so it must be smaller
                // than the group's width. The second condition makes sure the style did not give
                // the title less room than its text takes.
                QVERIFY2(caption.right() < group->width() && group->fontMetrics().horizontalAdvance(what) <= caption.width(),
                         qPrintable(where));
            }
        };
        // Finds the controls at any depth below the panel, the plain containers among them, which
        // have no text and drop out further down.
        for (QWidget* control : w.controlPanel->findChildren<QWidget*>()) {
            // Asks whether the control would show when the window does, so only those hidden on
            // purpose are left out.
            if (!control->isVisibleTo(&w))
                continue;
            // The rating is the one text here that changes with the puzzle, so the label is tried
            // with each rating it can show. It counts once for each of them and is not among the
            // four labels in the total.
            if (control == w.ratingLabel) {
                for (const QString& rating : ratings) {
                    w.ratingLabel->setText(rating);
                    fits(control, rating);
                }
                continue;
            }
            const QString text = Text(control);
            if (!text.isEmpty())
                fits(control, text);
        }
        // Five buttons, two groups and their twelve items, four labels (the
        // clock among them), the ratings.
        QCOMPARE(checked, 5 + 2 + 12 + 4 + ratings.size());
    }
};

// Starts a QApplication, which widgets need, and runs the private slots as tests, with each _data
// function supplying the rows of the test it is named after. The include below it brings in the
// code moc writes for a Q_OBJECT class declared in a source file.
QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
