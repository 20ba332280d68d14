/*
 * Shows one Quick Tip at a time in a floating tool window: a bold title over a read-only text box
 * and a close row. TipText looks up a tip's numbered texts in the table and joins them. ShowTip
 * puts that text and the menu title into the widgets, centres the window over its owner only the
 * first time, and brings it up.
 */
#include "FTip.h"

#include "NumberedTexts.h"
#include "WindowHelpers.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace {

// The numbered texts of each tip, in the order of the Quick Tips menu.
const std::vector<int> kTipTexts[FTip::kTipCount] = {
    {170, 169}, {171, 172, 173}, {174}, {175}, {176}, {177}, {178}, {179}, {180}, {181}, {182}, {183},
};

} // namespace

// Qt::Tool keeps the window floating above the owner.
FTip::FTip(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("FTip");
    setWindowTitle("Pageloft Studio - Quick Tips");
    labTitle_ = new QLabel(this);
    labTitle_->setObjectName("LabTitle");
    QFont titleFont = labTitle_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    labTitle_->setFont(titleFont);
    tTip_ = new QPlainTextEdit(this);
    tTip_->setObjectName("TTip");
    tTip_->setReadOnly(true);
    tTip_->setFont(QFont("Verdana", 10));
    const CloseButtonRow close = MakeCloseButtonRow(this);
    bClose_ = close.button;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labTitle_);
    layout->addWidget(tTip_);
    layout->addLayout(close.row);
    resize(460, 300);
}

// Out-of-range indexes give an empty string.
QString FTip::TipText(int index) {
    if (index < 0 || index >= kTipCount)
        return {};
    QStringList parts;
    for (int id : kTipTexts[index])
        parts << "  " + QString::fromUtf8(NumberedText(id));
    // For example, tip 0 becomes "  " plus text 170, an empty line, then "  " plus text 169.
    return parts.join("\r\n\r\n");
}

void FTip::ShowTip(int index, const QString& title) {
    labTitle_->setText(title);
    // The CRLF pairs from TipText are turned into plain newlines for the text box.
    tTip_->setPlainText(TipText(index).replace("\r\n", "\n"));
    // Over the middle of the main window the first time; after that wherever the user put it.
    if (!placed_ && parentWidget()) {
        // Subtracting this window's own centre puts its centre on the owner's centre.
        move(parentWidget()->geometry().center() - rect().center());
        placed_ = true;
    }
    show();
    raise();
}
