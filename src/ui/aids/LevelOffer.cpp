#include "ui/aids/LevelOffer.h"

#include <QPalette>
#include <QRadioButton>

#include "model/Generate.h"
#include "platform/RadioGroup.h"
#include "ui/aids/Difficulty.h"
#include "ui/text/LevelText.h"

void OfferLevelsAt(TRadioGroup& group, int rows)
{
    for (int i = 0; i < group.ItemCount(); ++i) {
        QRadioButton* item = group.Button(i);
        const bool made = IsMadeAtSize(LevelOfItem(i), rows);
        // Greyed, yet still read: the style's grey reads at 1.6 to 1 on the
        // panel, this one at 4.9 to 1.
        QPalette palette = item->palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(QPalette::Disabled, role, QColor(0x66, 0x66, 0x66));
        item->setPalette(palette);
        item->setEnabled(made);
        item->setToolTip(made ? QString() : LevelText::NotMadeAtSize(rows + 1, rows));
    }
}
