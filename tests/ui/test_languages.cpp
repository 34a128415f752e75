// The game in English and German: which language a desktop gets, the window's
// words and what the screen reader is told in English, Qt's own texts in the
// same language, and every caption and button fitting its control in both.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "WindowFixture.h"
#include "ui/access/Announcer.h"
#include "ui/aids/Difficulty.h"
#include "ui/text/HelpText.h"
#include "ui/text/HintText.h"
#include "ui/text/Language.h"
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
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return {};
}
// A board of 4 x 3 for the hint's sentences, which read only its numbers:
//   1 2 3 4
//   5 6 7 8
//   9 1 2 3
TPosition NumberedBoard()
{
    TPosition position;
    position.Cols = 4;
    position.Rows = 3;
    position.Numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    position.Cover.assign(position.Numbers.size(), -1);
    return position;
}

THint Hint(THintKind kind, TRule rule = TRule::None)
{
    THint hint;
    hint.Kind = kind;
    hint.Rule = rule;
    hint.Step.Rule = rule;
    return hint;
}
} // namespace

Q_DECLARE_METATYPE(THint)

class LanguagesTest : public QObject {
    Q_OBJECT

    OpenedWindow opened;

    QStringList Heard(const std::function<void()>& action)
    {
        auto* announcer = opened.window->findChild<TAnnouncer*>();
        QSignalSpy spy(announcer, &TAnnouncer::Announced);
        action();
        QStringList said;
        for (const QList<QVariant>& call : spy)
            said << call.at(0).toString();
        return said;
    }

private slots:
    void cleanup()
    {
        opened.Close();
        QVERIFY(InstallLanguage(QStringLiteral("de")));
    }

    void choice_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English desktop") << QStringList{"en-US", "en"} << "en";
        QTest::newRow("British English") << QStringList{"en-GB"} << "en";
        QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("C locale") << QStringList{"C"} << "de";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "de";
        QTest::newRow("nothing at all") << QStringList{} << "de";
        QTest::newRow("French, then English") << QStringList{"fr-FR", "fr", "en-US"} << "en";
        QTest::newRow("French, then German, then English") << QStringList{"fr", "de", "en"} << "de";
        QTest::newRow("only French") << QStringList{"fr-FR"} << "de";
        QTest::newRow("POSIX spelling") << QStringList{"en_US.UTF-8"} << "en";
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
        QVERIFY(!InstallLanguage(QStringLiteral("fr")));
        QCOMPARE(InstalledLanguage(), QStringLiteral("de"));
    }

    // Qt's own buttons and dialogs come in the game's language.
    void qtTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de" << "Abbrechen";
        QTest::newRow("en") << "en" << "Cancel";
    }
    void qtTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QVERIFY(InstallLanguage(language));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void englishWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("availableCaption") << "availableCaption" << "Available\ndominoes";
        QTest::newRow("usedCaption") << "usedCaption" << "Used\ndominoes\n(click removes)";
        QTest::newRow("newPuzzleButton") << "newPuzzleButton" << "New puzzle";
        QTest::newRow("solutionButton") << "solutionButton" << "Solution";
        QTest::newRow("sizeGroup") << "sizeGroup" << "Board size";
        QTest::newRow("resetButton") << "resetButton" << "Reset";
        QTest::newRow("HintBtn") << "HintBtn" << "Hint";
        QTest::newRow("levelGroup") << "levelGroup" << "Difficulty";
        QTest::newRow("ratingCaption") << "ratingCaption" << "This puzzle:";
        QTest::newRow("ratingLabel") << "ratingLabel" << "several solutions";
    }
    void englishWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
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
        const QStringList levels{"Random", "Easy", "Medium", "Hard", "Very hard"};
        for (int i = 0; i < levels.size(); ++i)
            QCOMPARE(w.levelGroup->Button(i)->text(), levels[i]);
        QCOMPARE(w.sizeGroup->Button(5)->text(), QStringLiteral("10 x 9"));
        QCOMPARE(w.availableList->accessibleName(), QStringLiteral("Available dominoes"));
        QCOMPARE(w.usedList->accessibleName(), QStringLiteral("Used dominoes"));
        QCOMPARE(w.ratingLabel->accessibleName(), QStringLiteral("This puzzle"));
        QCOMPARE(w.ratingLabel->accessibleDescription(), QStringLiteral("several solutions"));
        QVERIFY2(HelpText().startsWith(QStringLiteral("Dominoes lie hidden under the numbers")), qPrintable(HelpText()));
        // The keys' help, then the puzzle of the day's paragraph, English to the end.
        QVERIFY(HelpText().contains(
            QStringLiteral("Orca+F11 switches it to the single cell.\n\nMenu > Puzzle of the day (Ctrl+T): ")));
        QVERIFY(HelpText().endsWith(QStringLiteral("Solved on its day, it counts for the streak in the statistics.")));
    }

    void englishMessages()
    {
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QVERIFY(opened.Open(11));
        TMainWindow& w = *opened.window;
        TMainWindowProbe& p = *opened.probe;
        // 5 - 3 at the top left, then again across the third row's 3 and 5.
        DragCells(w, p, 1, 1, 2, 1);
        DragCells(w, p, 2, 3, 3, 3);
        QCOMPARE(opened.messages->Texts, QStringList{QStringLiteral("That domino is no longer available")});
    }

    // What the screen reader is told, action by action, on seed 11's board.
    void englishSpoken()
    {
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QVERIFY(opened.Open(11));
        TMainWindow& w = *opened.window;
        TMainWindowProbe& p = *opened.probe;
        QCOMPARE(Heard([&] { DragCells(w, p, 1, 1, 2, 1); }),
                 QStringList{"Domino 5 - 3 placed, horizontal. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_S); }),
                 QStringList{"Row 1, column 1: 5, covered, domino 5 - 3 horizontal. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier); }),
                 QStringList{"Undo: domino 5 - 3 removed again. 0 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier); }),
                 QStringList{"Redo: domino 5 - 3 placed again. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier); }), QStringList{"Nothing to redo."});
        QCOMPARE(Heard([&] { DragCells(w, p, 1, 1, 1, 1); }), QStringList{"Domino 5 - 3 removed. 0 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_Right, Qt::ShiftModifier); }),
                 QStringList{"Divider set between 5 and 3, row 1, column 1."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_Right, Qt::ShiftModifier); }),
                 QStringList{"Divider removed between 5 and 3, row 1, column 1."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_3); }), QStringList{"3 marked, 6 cells."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_0); }), QStringList{"3 unmarked."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_Space); }), QStringList{"5 picked."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.boardView, Qt::Key_Right); }), QStringList{"Placed. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { w.solutionButton->click(); }), QStringList{"Solution shown. All 15 dominoes placed."});
        QCOMPARE(Heard([&] { w.resetButton->click(); }), QStringList{"Board reset. 0 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { w.newPuzzleButton->click(); }), QStringList{"New puzzle: 6 x 5, 15 dominoes, several solutions."});
    }

    // The hint's sentence for each kind and rule, in German as the game
    // always said it (but the cell's one partner, now named) and in English.
    void hintSentences_data()
    {
        QTest::addColumn<THint>("hint");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        const QString takeSeveral = QStringLiteral(" Nimm mehrere Steine wieder weg.");
        const QString takeSeveralEn = QStringLiteral(" Take several dominoes off again.");

        QTest::newRow("solved") << Hint(THintKind::Solved) << "Alle Steine liegen." << "All dominoes are placed.";
        THint hint = Hint(THintKind::WrongMark);
        hint.Mark = {{1, 1}, {2, 1}};
        hint.WrongMark = TWrongMarkReason::Every;
        QTest::newRow("wrong mark, on every completion")
            << hint
            << "Der Trennstrich zwischen der 1 und der 2 in Zeile 1 stimmt nicht: Ohne einen Stein hier lassen sich die "
               "freien Felder nicht mehr bedecken."
            << "The divider between the 1 and the 2 in row 1 is wrong: without a domino here, the free cells can no "
               "longer be covered.";
        hint.Mark = {{2, 1}, {2, 2}};
        hint.WrongMark = TWrongMarkReason::Alone;
        QTest::newRow("wrong mark, alone, in a column")
            << hint
            << "Der Trennstrich zwischen der 2 und der 6 in Spalte 2 stimmt nicht: Mit ihm lassen sich die freien Felder "
               "nicht mehr bedecken, ohne ihn schon."
            << "The divider between the 2 and the 6 in column 2 is wrong: with it, the free cells can no longer be "
               "covered; without it, they can.";
        hint.Mark = {{3, 2}, {4, 2}};
        hint.WrongMark = TWrongMarkReason::Some;
        QTest::newRow("wrong mark, one of several")
            << hint
            << "Der Trennstrich zwischen der 7 und der 8 in Zeile 2 stimmt nicht: Mit allen Trennstrichen lassen sich die "
               "freien Felder nicht mehr bedecken. Nimm ihn und weitere weg."
            << "The divider between the 7 and the 8 in row 2 is wrong: with all your dividers, the free cells can no "
               "longer be covered. Remove it and some others.";

        hint = Hint(THintKind::DeadEnd);
        hint.DeadEnd.Reason = TDeadEndReason::CellBlocked;
        hint.DeadEnd.Cell = {3, 1};
        hint.DeadEnd.HasTakeOff = true;
        hint.DeadEnd.TakeOffPair = {4, 2};
        QTest::newRow("dead end, a cell blocked")
            << hint << "Sackgasse: Die 3 in Zeile 1, Spalte 3 kann kein verfügbarer Stein mehr bedecken. Nimm den Stein "
                       "4 - 2 wieder weg."
            << "Dead end: no available domino can cover the 3 in row 1, column 3 any more. Take domino 4 - 2 off again.";
        hint = Hint(THintKind::DeadEnd);
        hint.DeadEnd.Reason = TDeadEndReason::PairNowhere;
        hint.DeadEnd.Pair = {5, 5};
        QTest::newRow("dead end, a pair nowhere") << hint << "Sackgasse: Der Stein 5 - 5 passt nirgends mehr hin." + takeSeveral
                                                  << "Dead end: domino 5 - 5 no longer fits anywhere." + takeSeveralEn;
        hint.DeadEnd.Reason = TDeadEndReason::OddRegion;
        hint.DeadEnd.RegionSize = 3;
        QTest::newRow("dead end, an odd group")
            << hint << "Sackgasse: 3 freie Felder sind eingeschlossen, eine ungerade Zahl." + takeSeveral
            << "Dead end: 3 free cells are closed off, an odd number." + takeSeveralEn;
        hint.DeadEnd.Reason = TDeadEndReason::NoCovering;
        hint.RulesLeave = TRulesLeave::Cell;
        hint.EmptyCell = {2, 3};
        QTest::newRow("dead end, the rules leave a cell")
            << hint << "Sackgasse: Nach den Regeln bleibt für die 1 in Zeile 3, Spalte 2 kein Partner." + takeSeveral
            << "Dead end: by the rules, the 1 in row 3, column 2 is left without a partner." + takeSeveralEn;
        hint.RulesLeave = TRulesLeave::Pair;
        hint.EmptyPair = {3, 1};
        QTest::newRow("dead end, the rules leave a pair")
            << hint << "Sackgasse: Nach den Regeln bleibt für Stein 3 - 1 kein Platz." + takeSeveral
            << "Dead end: by the rules, domino 3 - 1 is left without a place." + takeSeveralEn;
        hint.RulesLeave = TRulesLeave::Nothing;
        QTest::newRow("dead end, no covering")
            << hint
            << "Sackgasse: Die freien Felder lassen sich mit den verfügbaren Steinen nicht mehr bedecken." + takeSeveral
            << "Dead end: the free cells can no longer be covered with the available dominoes." + takeSeveralEn;

        // The 6 in the middle of the second row, with its one partner on each side.
        const struct {
            const char* name;
            TPlacement lay;
            const char* german;
            const char* english;
        } partners[] = {
            {"right", {{2, 2}, {3, 2}}, "die 7 rechts daneben.", "the 7 to its right."},
            {"left", {{1, 2}, {2, 2}}, "die 5 links daneben.", "the 5 to its left."},
            {"above", {{2, 1}, {2, 2}}, "die 2 darüber.", "the 2 above it."},
            {"below", {{2, 2}, {2, 3}}, "die 1 darunter.", "the 1 below it."},
        };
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
            << "Domino 6 - 5 fits only here: there is no other place for it.";
        hint.Step.Proof = {{4, 1}};
        QTest::newRow("pair single") << hint
                                     << "Stein 6 - 5 passt nur noch hier: seine anderen Plätze sind belegt oder getrennt."
                                     << "Domino 6 - 5 only fits here now: its other places are taken or divided off.";

        hint = Hint(THintKind::Marks, TRule::PairCoversCell);
        hint.Step.Pair = {2, 1};
        hint.Step.Cell = {4, 1};
        QTest::newRow("pair covers cell")
            << hint << "Jeder Platz von Stein 2 - 1 deckt die 4 in Zeile 1, Spalte 4; also liegt dort kein anderer Stein."
            << "Every place for domino 2 - 1 covers the 4 in row 1, column 4; so no other domino lies there.";
        hint = Hint(THintKind::Marks, TRule::CellUsesPair);
        hint.Step.Pair = {9, 1};
        hint.Step.Cell = {1, 3};
        QTest::newRow("cell uses pair")
            << hint << "Die 9 in Zeile 3, Spalte 1 kann nur zu Stein 9 - 1 gehören; also liegt Stein 9 - 1 nirgends sonst."
            << "The 9 in row 3, column 1 can only belong to domino 9 - 1; so domino 9 - 1 lies nowhere else.";
        hint = Hint(THintKind::Marks, TRule::Parity);
        hint.Step.Removed = {{{1, 1}, {2, 1}}};
        hint.Step.Proof = {{3, 1}};
        QTest::newRow("parity, one cell")
            << hint << "Läge hier Stein 2 - 1, hätte die 3 in Zeile 1, Spalte 3 keinen Partner mehr."
            << "If domino 2 - 1 lay here, the 3 in row 1, column 3 would have no partner left.";
        hint.Step.Removed = {{{1, 1}, {1, 2}}};
        hint.Step.Proof = {{3, 1}, {4, 1}, {4, 2}};
        QTest::newRow("parity") << hint
                                << "Läge hier Stein 5 - 1, hätten 3 Felder nur noch untereinander Partner, eine ungerade Zahl."
                                << "If domino 5 - 1 lay here, 3 cells could only pair up among themselves, an odd number.";
        hint = Hint(THintKind::Marks, TRule::Set);
        hint.Step.Proof = {{1, 1}, {3, 1}};
        hint.Step.Pairs = {{4, 1}, {3, 2}};
        QTest::newRow("set of two")
            << hint
            << "Die 1 in Zeile 1, Spalte 1 und die 3 in Zeile 1, Spalte 3 können nur zu den Steinen 4 - 1 und 3 - 2 "
               "gehören, jede zu einem eigenen; also liegen diese Steine nirgends sonst."
            << "The 1 in row 1, column 1 and the 3 in row 1, column 3 can only take the dominoes 4 - 1 and 3 - 2, one "
               "each; so these dominoes lie nowhere else.";
        hint.Step.Proof = {{1, 1}, {3, 1}, {2, 3}};
        hint.Step.Pairs = {{4, 1}, {3, 2}, {9, 1}};
        QTest::newRow("set of three")
            << hint
            << "Die 1 in Zeile 1, Spalte 1, die 3 in Zeile 1, Spalte 3 und die 1 in Zeile 3, Spalte 2 können nur zu den "
               "Steinen 4 - 1, 3 - 2 und 9 - 1 gehören, jede zu einem eigenen; also liegen diese Steine nirgends sonst."
            << "The 1 in row 1, column 1, the 3 in row 1, column 3 and the 1 in row 3, column 2 can only take the "
               "dominoes 4 - 1, 3 - 2 and 9 - 1, one each; so these dominoes lie nowhere else.";
        hint = Hint(THintKind::Marks, TRule::Assumption);
        hint.Step.Assumed = {{2, 1}, {1, 1}};
        hint.Step.EmptyCell = {4, 2};
        QTest::newRow("assumption, a cell left")
            << hint << "Läge hier Stein 2 - 1, bliebe für die 8 in Zeile 2, Spalte 4 kein Partner."
            << "If domino 2 - 1 lay here, there would be no partner left for the 8 in row 2, column 4.";
        hint.Step.EmptyIsPair = true;
        hint.Step.EmptyPair = {7, 3};
        QTest::newRow("assumption, a pair left") << hint << "Läge hier Stein 2 - 1, bliebe für Stein 7 - 3 kein Platz."
                                                 << "If domino 2 - 1 lay here, there would be no place left for domino 7 - 3.";

        hint = Hint(THintKind::Several);
        hint.Domino = {{3, 3}, {4, 3}};
        QTest::newRow("several") << hint << "Hier gibt es mehrere Möglichkeiten; Stein 3 - 2 passt hier. Jede Lösung zählt."
                                 << "There are several possibilities here; domino 3 - 2 fits here. Any solution counts.";
        hint = Hint(THintKind::TryOut);
        hint.TryCell = {4, 3};
        hint.Partners = 2;
        QTest::newRow("try out")
            << hint
            << "Hier hilft nur Ausprobieren: Die 3 in Zeile 3, Spalte 4 hat noch 2 mögliche Partner; lege einen probeweise "
               "und sieh, ob alles aufgeht."
            << "Only trying will help here: the 3 in row 3, column 4 has 2 possible partners left; place one on trial and "
               "see whether everything works out.";
    }
    void hintSentences()
    {
        QFETCH(THint, hint);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const TPosition board = NumberedBoard();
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
        for (int i = 1; i < LevelItemCount; ++i)
            ratings << RatingText({1, LevelOfItem(i)});
        ratings << RatingText({1, TLevel::None}) << RatingText({2, TLevel::None});
        int checked = 0;
        const auto fits = [&](QWidget* control, const QString& what) {
            ++checked;
            const QString where = QStringLiteral("%1 \"%2\"").arg(control->objectName(), what);
            if (auto* label = qobject_cast<QLabel*>(control)) {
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
                option.initFrom(button);
                option.text = button->text();
                const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
                const QRect room = button->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
                const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, what);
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
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                const QRect caption =
                    group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
                QVERIFY2(caption.right() < group->width() && group->fontMetrics().horizontalAdvance(what) <= caption.width(),
                         qPrintable(where));
            }
        };
        for (QWidget* control : w.controlPanel->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&w))
                continue;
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
        // Five buttons, two groups and their eleven items, four labels (the
        // clock among them), the ratings.
        QCOMPARE(checked, 5 + 2 + 11 + 4 + ratings.size());
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
