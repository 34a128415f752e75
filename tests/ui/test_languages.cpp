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
#include "ui/text/Language.h"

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
} // namespace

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
        QTest::newRow("Label1") << "Label1" << "Available\ndominoes";
        QTest::newRow("Label3") << "Label3" << "Used\ndominoes\n(click removes)";
        QTest::newRow("CreateBtn") << "CreateBtn" << "New puzzle";
        QTest::newRow("SolutionBtn") << "SolutionBtn" << "Solution";
        QTest::newRow("SizeGrp") << "SizeGrp" << "Board size";
        QTest::newRow("RestartBtn") << "RestartBtn" << "Reset";
        QTest::newRow("HintBtn") << "HintBtn" << "Hint";
        QTest::newRow("LevelGrp") << "LevelGrp" << "Difficulty";
        QTest::newRow("Label4") << "Label4" << "This puzzle:";
        QTest::newRow("RatingLabel") << "RatingLabel" << "several solutions";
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
        Tdomi& w = *opened.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quorvane"));
        const QStringList levels{"Random", "Easy", "Medium", "Hard", "Very hard"};
        for (int i = 0; i < levels.size(); ++i)
            QCOMPARE(w.LevelGrp->Button(i)->text(), levels[i]);
        QCOMPARE(w.SizeGrp->Button(5)->text(), QStringLiteral("10 x 9"));
        QCOMPARE(w.AvailListBox->accessibleName(), QStringLiteral("Available dominoes"));
        QCOMPARE(w.AddedListBox->accessibleName(), QStringLiteral("Used dominoes"));
        QCOMPARE(w.RatingLabel->accessibleName(), QStringLiteral("This puzzle"));
        QCOMPARE(w.RatingLabel->accessibleDescription(), QStringLiteral("several solutions"));
        QVERIFY2(HelpText().startsWith(QStringLiteral("Dominoes lie hidden under the numbers")), qPrintable(HelpText()));
        QVERIFY(HelpText().endsWith(QStringLiteral("Orca+F11 switches it to the single cell.")));
    }

    void englishMessages()
    {
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QVERIFY(opened.Open(11));
        Tdomi& w = *opened.window;
        TdomiProbe& p = *opened.probe;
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
        Tdomi& w = *opened.window;
        TdomiProbe& p = *opened.probe;
        QCOMPARE(Heard([&] { DragCells(w, p, 1, 1, 2, 1); }),
                 QStringList{"Domino 5 - 3 placed, horizontal. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.Image1, Qt::Key_S); }),
                 QStringList{"Row 1, column 1: 5, covered, domino 5 - 3 horizontal. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier); }),
                 QStringList{"Undo: domino 5 - 3 removed again. 0 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier); }),
                 QStringList{"Redo: domino 5 - 3 placed again. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier); }), QStringList{"Nothing to redo."});
        QCOMPARE(Heard([&] { DragCells(w, p, 1, 1, 1, 1); }), QStringList{"Domino 5 - 3 removed. 0 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.Image1, Qt::Key_Right, Qt::ShiftModifier); }),
                 QStringList{"Divider set between 5 and 3, row 1, column 1."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.Image1, Qt::Key_Right, Qt::ShiftModifier); }),
                 QStringList{"Divider removed between 5 and 3, row 1, column 1."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.Image1, Qt::Key_3); }), QStringList{"3 marked, 6 cells."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.Image1, Qt::Key_0); }), QStringList{"3 unmarked."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.Image1, Qt::Key_Space); }), QStringList{"5 picked."});
        QCOMPARE(Heard([&] { QTest::keyClick(w.Image1, Qt::Key_Right); }), QStringList{"Placed. 1 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { w.SolutionBtn->click(); }), QStringList{"Solution shown. All 15 dominoes placed."});
        QCOMPARE(Heard([&] { w.RestartBtn->click(); }), QStringList{"Board reset. 0 of 15 dominoes placed."});
        QCOMPARE(Heard([&] { w.CreateBtn->click(); }), QStringList{"New puzzle: 6 x 5, 15 dominoes, several solutions."});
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
        Tdomi& w = *opened.window;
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
        for (QWidget* control : w.Panel1->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&w))
                continue;
            if (control == w.RatingLabel) {
                for (const QString& rating : ratings) {
                    w.RatingLabel->setText(rating);
                    fits(control, rating);
                }
                continue;
            }
            const QString text = Text(control);
            if (!text.isEmpty())
                fits(control, text);
        }
        // Five buttons, two groups and their eleven items, three labels, the ratings.
        QCOMPARE(checked, 5 + 2 + 11 + 3 + ratings.size());
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
