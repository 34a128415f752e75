// Every text of the window and of its message box reads under light, dark and
// high-contrast desktop palettes, measured on the rendered pixels; the light
// default looks as it always did.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <utility>

#include "CountingRandom.h"
#include "model/Labels.h"
#include "platform/Dialogs.h"
#include "ui/window/ReadablePalette.h"
#include "ui/window/MainWindow.h"

namespace {

// WCAG 2 relative luminance and contrast ratio.
double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Reading {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1.0;
    int inkPixels = 0; // pixels that differ from the background at all
};

// Within a rectangle that holds one text and nothing else: the background is its
// most common colour, the text the pixel that stands out from it most.
Reading Measure(const QImage& image, const QRect& rect)
{
    Reading reading;
    const QRect area = rect.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            reading.background = it.key();
        }
    reading.text = reading.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() == reading.background)
            continue;
        reading.inkPixels += it.value();
        const double ratio = Contrast(it.key(), reading.background);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.text = it.key();
        }
    }
    return reading;
}

QRect In(const QWidget* widget, const QWidget* top, const QRect& rect)
{
    return QRect(widget->mapTo(top, rect.topLeft()), rect.size());
}

QRect GroupTitleRect(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

QRect RadioTextRect(const QRadioButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
}

// The text's own box, centred in the button: the button's frame must not count as text.
QRect ButtonTextRect(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, text, contents).adjusted(-1, -1, 1, 1);
}

struct TextSpot {
    QString name;
    QRect rect; // in the grabbed widget's coordinates
};

QList<TextSpot> WindowTexts(TMainWindow& window)
{
    QList<TextSpot> spots;
    for (QLabel* label : {window.availableCaption, window.usedCaption, window.ratingCaption, window.ratingLabel})
        spots << TextSpot{label->objectName(), In(label, &window, label->contentsRect())};
    // The clock, by the width its text takes at the right of its row.
    if (auto* clock = window.findChild<QLabel*>(QStringLiteral("clockLabel"))) {
        const QSize text = clock->fontMetrics().size(0, clock->text());
        const QRect rect = QStyle::alignedRect(clock->layoutDirection(), clock->alignment(), text, clock->contentsRect());
        spots << TextSpot{clock->objectName(), In(clock, &window, rect)};
    }
    for (const auto& [group, what] : {std::pair{window.sizeGroup, QStringLiteral("size ")},
                                      std::pair{window.levelGroup, QStringLiteral("level ")}}) {
        spots << TextSpot{group->objectName() + QStringLiteral(" caption"), In(group, &window, GroupTitleRect(group))};
        for (int i = 0; i < group->ItemCount(); ++i) {
            const QRadioButton* button = group->Button(i);
            spots << TextSpot{what + button->text(), In(button, &window, RadioTextRect(button))};
        }
    }
    for (QPushButton* button : {window.newPuzzleButton, window.solutionButton, window.resetButton})
        spots << TextSpot{button->objectName(), In(button, &window, ButtonTextRect(button))};
    for (QListWidget* list : {static_cast<QListWidget*>(window.availableList), static_cast<QListWidget*>(window.usedList)})
        for (int i = 0; i < list->count(); ++i)
            spots << TextSpot{list->objectName() + QLatin1Char(' ') + list->item(i)->text(),
                              In(list->viewport(), &window, list->visualItemRect(list->item(i)))};
    return spots;
}

QList<TextSpot> BoxTexts(QMessageBox& box)
{
    QList<TextSpot> spots;
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            spots << TextSpot{QStringLiteral("box text"), In(label, &box, label->contentsRect())};
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->isVisible())
            spots << TextSpot{QStringLiteral("box ") + button->text(), In(button, &box, ButtonTextRect(button))};
    return spots;
}

// The roles qt6ct's colour schemes list, in the order of its files.
QPalette Qt6ctPalette(const QStringList& active, const QStringList& disabled)
{
    static const QPalette::ColorRole roles[] = {
        QPalette::WindowText, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
        QPalette::Mid, QPalette::Text, QPalette::BrightText, QPalette::ButtonText, QPalette::Base,
        QPalette::Window, QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText, QPalette::Link,
        QPalette::LinkVisited, QPalette::AlternateBase, QPalette::NoRole, QPalette::ToolTipBase,
        QPalette::ToolTipText, QPalette::PlaceholderText};
    QPalette palette;
    for (int i = 0; i < int(std::size(roles)); ++i) {
        palette.setColor(QPalette::Active, roles[i], QColor(active[i]));
        palette.setColor(QPalette::Inactive, roles[i], QColor(active[i]));
        palette.setColor(QPalette::Disabled, roles[i], QColor(disabled[i]));
    }
    return palette;
}

// qt6ct's "darker" scheme (/usr/share/qt6ct/colors/darker.conf).
QPalette DarkerPalette()
{
    const QStringList active = QStringLiteral(
        "#ffffff #424245 #979797 #5e5c5b #302f2e #4a4947 #ffffff #ffffff #ffffff #3d3d3d #222020 "
        "#e7e4e0 #12608a #f9f9f9 #0986d3 #a70b06 #5c5b5a #ffffff #3f3f36 #ffffff #80ffffff").split(QLatin1Char(' '));
    QStringList disabled = active;
    disabled[0] = disabled[6] = disabled[8] = disabled[13] = QStringLiteral("#808080");
    return Qt6ctPalette(active, disabled);
}

QPalette HighContrast(Qt::GlobalColor ink, Qt::GlobalColor paper)
{
    const QColor i(ink), p(paper);
    // windowText, button, light, dark, mid, text, bright text, base, window
    QPalette palette(i, p, p, i, QColor(Qt::gray), i, i, p, p);
    palette.setColor(QPalette::ButtonText, i);
    palette.setColor(QPalette::Highlight, i);
    palette.setColor(QPalette::HighlightedText, p);
    return palette;
}

const QString ReferencePath = QStringLiteral(QUORVANE_TEST_DATA "/window-light-default.png");

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

    QPalette lightDefault;

    // The palette is the desktop's: set before the window is built, as a platform theme sets it.
    std::unique_ptr<TMainWindow> BuildWindow(const QPalette& palette, CountingRandom& random)
    {
        QApplication::setPalette(palette);
        auto window = std::make_unique<TMainWindow>(&random);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    // Every text is measured and every one that fails is named, not only the first.
    static void CheckAll(const QImage& image, const QList<TextSpot>& spots)
    {
        QVERIFY(!spots.isEmpty());
        QStringList failures;
        for (const TextSpot& spot : spots) {
            const Reading reading = Measure(image, spot.rect);
            const QString what = QStringLiteral("%1: text %2 on %3, %4:1 (%5 ink pixels)")
                                     .arg(spot.name, QColor(reading.text).name(), QColor(reading.background).name())
                                     .arg(reading.ratio, 0, 'f', 2)
                                     .arg(reading.inkPixels);
            if (qEnvironmentVariableIsSet("QUORVANE_PRINT_CONTRAST"))
                qInfo().noquote() << what;
            // A text, not an empty box: some of its pixels differ from what it stands on.
            if (reading.inkPixels < 8 || reading.ratio < 4.5) {
                qWarning().noquote() << what;
                failures << what;
            }
        }
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts do not read, listed above").arg(failures.size())));
    }

    static void AddPalettes(QPalette lightDefault)
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light default") << lightDefault;
        QTest::newRow("qt6ct darker") << DarkerPalette();
        QTest::newRow("black on white") << HighContrast(Qt::black, Qt::white);
        QTest::newRow("white on black") << HighContrast(Qt::white, Qt::black);
    }

private slots:
    void initTestCase() { lightDefault = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(lightDefault); }

    void windowTextsRead_data() { AddPalettes(lightDefault); }
    void windowTextsRead()
    {
        QFETCH(QPalette, palette);
        CountingRandom random(7);
        std::unique_ptr<TMainWindow> window = BuildWindow(palette, random);
        QVERIFY(window);
        // Entries in the used list as well, as placing dominoes gives them.
        window->usedList->Append(DominoLabel(5, 3));
        window->usedList->Append(DominoLabel(2, 2));
        CheckAll(window->grab().toImage(), WindowTexts(*window));
    }

    void messageBoxReads_data() { AddPalettes(lightDefault); }
    void messageBoxReads()
    {
        QFETCH(QPalette, palette);
        CountingRandom random(7);
        std::unique_ptr<TMainWindow> window = BuildWindow(palette, random);
        QVERIFY(window);
        QImage image;
        QList<TextSpot> spots;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            image = box->grab().toImage();
            spots = BoxTexts(*box);
            box->accept();
        });
        ShowMessage(QStringLiteral("Dieser Domino-Stein ist nicht mehr verfügbar"));
        QVERIFY(seen);
        QVERIFY(spots.size() >= 2); // the text and "OK"
        CheckAll(image, spots);
    }

    // On the light desktop the window is exactly what it was before any palette
    // logic existed: the reference was grabbed from that code. Under a dark desktop
    // it takes a light palette of its own and so looks as on the light one. When the
    // layout changes on purpose, the grab a failure names becomes the new reference.
    void looksAsLightDefault_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light default") << lightDefault;
        QTest::newRow("qt6ct darker") << DarkerPalette();
        QTest::newRow("white on black") << HighContrast(Qt::white, Qt::black);
    }
    void looksAsLightDefault()
    {
        QFETCH(QPalette, palette);
        CountingRandom random(7);
        std::unique_ptr<TMainWindow> window = BuildWindow(palette, random);
        QVERIFY(window);
        const QImage actual = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage reference = QImage(ReferencePath).convertToFormat(QImage::Format_RGB32);
        const QString saved = QDir::temp().filePath(QStringLiteral("window-light-default.actual.png"));
        if (actual != reference)
            actual.save(saved);
        QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("no reference %1; this run's grab is %2")
                                                     .arg(ReferencePath, saved)));
        QCOMPARE(actual.size(), reference.size());
        int differing = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                differing += actual.pixel(x, y) != reference.pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ from %2; this run's grab is %3")
                                                .arg(differing)
                                                .arg(ReferencePath, saved)));
    }

    // A style whose own standard palette is dark must not hand the window dark text
    // on the layout's light grey either: a palette whose texts read on the grey is
    // kept (its window taking its base colour), any other gives way to one derived
    // from the grey, black text on white.
    void lightPaletteReads_data()
    {
        QTest::addColumn<QPalette>("standard");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("buttonText");
        QTest::addColumn<QColor>("button");
        const QColor black(Qt::black), white(Qt::white), panel(0xF0, 0xF0, 0xF0);
        // Colours no derived palette has, so that a kept one shows.
        QPalette light(QColor(0xE8, 0xE0, 0xD0));
        light.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x40));
        light.setColor(QPalette::Text, QColor(0x30, 0x10, 0x10));
        light.setColor(QPalette::Base, QColor(0xFA, 0xF8, 0xF0));
        light.setColor(QPalette::Window, QColor(0xE8, 0xE0, 0xD0));
        light.setColor(QPalette::ButtonText, QColor(0x10, 0x30, 0x10));
        QTest::newRow("a light standard, kept")
            << light << QColor(0x20, 0x20, 0x40) << QColor(0xFA, 0xF8, 0xF0) << QColor(0x30, 0x10, 0x10)
            << QColor(0xFA, 0xF8, 0xF0) << QColor(0x10, 0x30, 0x10) << QColor(0xE8, 0xE0, 0xD0);
        // Only the inactive list text fails: #999999 on the grey reads 2.5:1.
        QPalette inactiveGrey = light;
        inactiveGrey.setColor(QPalette::Inactive, QPalette::Text, QColor(0x99, 0x99, 0x99));
        QTest::newRow("a light standard with grey inactive text")
            << inactiveGrey << black << white << black << white << black << panel;
        QTest::newRow("qt6ct darker") << DarkerPalette() << black << white << black << white << black << panel;
        QTest::newRow("white on black")
            << HighContrast(Qt::white, Qt::black) << black << white << black << white << black << panel;
        QTest::newRow("black on white, kept")
            << HighContrast(Qt::black, Qt::white) << black << white << black << white << black << white;
    }
    void lightPaletteReads()
    {
        QFETCH(QPalette, standard);
        QFETCH(QColor, windowText);
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(QColor, base);
        QFETCH(QColor, buttonText);
        QFETCH(QColor, button);
        const QPalette light = LightPalette(standard, QColor(0xF0, 0xF0, 0xF0));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(light.color(group, QPalette::WindowText), windowText);
            QCOMPARE(light.color(group, QPalette::Window), window);
            QCOMPARE(light.color(group, QPalette::Text), text);
            QCOMPARE(light.color(group, QPalette::Base), base);
            QCOMPARE(light.color(group, QPalette::ButtonText), buttonText);
            QCOMPARE(light.color(group, QPalette::Button), button);
        }
    }

    // The test of whether a palette's texts read on a colour, at the edge of 4.5:1.
    void textReadsOn_data()
    {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("paper");
        QTest::addColumn<bool>("reads");
        // On #F0F0F0 (luminance 0.8714): #6D6D6D gives 4.54:1, #6E6E6E 4.47:1.
        QTest::newRow("#6D6D6D on the grey") << QColor(0x6D, 0x6D, 0x6D) << QColor(0xF0, 0xF0, 0xF0) << true;
        QTest::newRow("#6E6E6E on the grey") << QColor(0x6E, 0x6E, 0x6E) << QColor(0xF0, 0xF0, 0xF0) << false;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << true;
        QTest::newRow("white on the grey") << QColor(Qt::white) << QColor(0xF0, 0xF0, 0xF0) << false;
    }
    void textReadsOn()
    {
        QFETCH(QColor, ink);
        QFETCH(QColor, paper);
        QFETCH(bool, reads);
        QPalette palette(QColor(0x80, 0x80, 0x80));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
                palette.setColor(group, role, ink);
        QCOMPARE(TextReadsOn(palette, paper), reads);
    }
};

QTEST_MAIN(ContrastTest)
#include "test_contrast.moc"
