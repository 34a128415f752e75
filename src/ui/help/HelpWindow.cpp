#include "ui/help/HelpWindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "ui/text/HelpText.h"

namespace {
// The size the help asks for on a large screen: lines of a readable length,
// most of the keys in view.
constexpr int PreferredWidth = 720;
constexpr int PreferredHeight = 820;
constexpr double MostOfScreen = 0.8;

// "Strg+Z: Rückgängig", "Leicht: Hat eine freie Zelle …": a name short enough
// for a table's first column, a colon, what it stands for.
const QRegularExpression& RowPattern()
{
    static const QRegularExpression row(QStringLiteral("^([^:]{1,60}): (.+)$"));
    return row;
}
} // namespace

QString HelpHtml(const QString& text)
{
    QString html;
    for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        const QStringList lines = paragraph.split(QLatin1Char('\n'));
        bool inTable = false;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const QRegularExpressionMatch row = RowPattern().match(line);
            // A paragraph's first line is its heading or its text, never a row.
            if (i > 0 && row.hasMatch()) {
                if (!inTable)
                    html += QStringLiteral("<table cellpadding=\"3\">");
                inTable = true;
                html += QStringLiteral("<tr><td valign=\"top\" width=\"30%\"><b>%1</b></td><td>%2</td></tr>")
                            .arg(row.captured(1).toHtmlEscaped(), row.captured(2).toHtmlEscaped());
                continue;
            }
            if (inTable)
                html += QStringLiteral("</table>");
            inTable = false;
            // A short first line ending in a colon heads the table under it.
            if (i == 0 && line.endsWith(QLatin1Char(':')) && line.size() <= 60 && lines.size() > 1)
                html += QStringLiteral("<h3>%1</h3>").arg(line.chopped(1).toHtmlEscaped());
            else
                html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
        }
        if (inTable)
            html += QStringLiteral("</table>");
    }
    return html;
}

THelpWindow::THelpWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(HelpTitle());
    setModal(false);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setAccessibleName(HelpName());
    text_->setOpenLinks(false);
    // A caret to move through the text: a screen reader reads it line by
    // line and word by word with the arrows, and Ctrl+End scrolls to the end.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setHtml(HelpHtml(HelpText()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Return in the text closes nothing: only Escape and the button do.
    if (QPushButton* close = buttons->button(QDialogButtonBox::Close)) {
        close->setAutoDefault(false);
        close->setDefault(false);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    setFocusProxy(text_);
    // Closed, it goes: a screen reader's tree keeps no hidden help, and F1
    // opens a fresh one at the top of its text.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void THelpWindow::FitTo(const QRect& available)
{
    const int width = std::min(PreferredWidth, static_cast<int>(available.width() * MostOfScreen));
    const int height = std::min(PreferredHeight, static_cast<int>(available.height() * MostOfScreen));
    setMaximumSize(static_cast<int>(available.width() * MostOfScreen), static_cast<int>(available.height() * MostOfScreen));
    resize(width, height);
    move(available.center() - QPoint(width / 2, height / 2));
}

void THelpWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    text_->setFocus(Qt::ActiveWindowFocusReason);
}

void ShowHelp(QWidget* owner)
{
    if (MessageHooked()) {
        ShowMessage(HelpText());
        return;
    }
    QWidget* window = owner->window();
    auto* help = window->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new THelpWindow(window);
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        help->FitTo(screen->availableGeometry());
    }
    help->show();
    help->raise();
    help->activateWindow();
}
