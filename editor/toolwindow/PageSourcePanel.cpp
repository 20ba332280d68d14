/*
 * Shows the page's HTML in an editable text box with two buttons. Save Changes stays disabled
 * until the text is edited while the tool window is visible. Saving writes the text over the
 * current page file and reloads the surface from that file. OK disables Save again and hides the
 * tool window.
 */
#include "PageSourcePanel.h"

#include "AppState.h"
#include "Dialogs.h"
#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "ToolHost.h"
#include "WBUC.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

PageSourcePanel::PageSourcePanel(QWidget* parent, ToolContext context)
    : QGroupBox("  Page Source Code  ", parent), context_(context), t1_(new QPlainTextEdit(this)) {
    setObjectName("FrTool_1");
    t1_->setObjectName("T1");
    t1_->setFont(QFont("Verdana", 9));
    auto* layout = new QGridLayout(this);
    layout->addWidget(t1_, 0, 0, 1, 3);
    const char* captions[] = {"OK", "Save Changes"};
    for (int i = 0; i < 2; ++i) {
        bCloseText_[i] = new QPushButton(captions[i], this);
        bCloseText_[i]->setObjectName(QString("bCloseText_%1").arg(i));
        layout->addWidget(bCloseText_[i], 1, 2 - i);
    }
    bCloseText_[0]->setToolTip("Close text window.");
    // Save starts disabled and becomes usable only after an edit.
    bCloseText_[1]->setEnabled(false);
    connect(t1_, &QPlainTextEdit::textChanged, this, [this] {
        // Text set while the tool window is hidden does not count as an edit.
        if (context_.tools.Window()->isVisible())
            bCloseText_[1]->setEnabled(true);
    });
    connect(bCloseText_[1], &QPushButton::clicked, this, &PageSourcePanel::SaveChanges);
    connect(bCloseText_[0], &QPushButton::clicked, this, [this] {
        // Disabling here means the next showing starts with Save disabled.
        bCloseText_[1]->setEnabled(false);
        context_.tools.HideTools();
    });
}

// The page file is replaced whole or not at all, so a failed write leaves the page as it was.
void PageSourcePanel::SaveChanges() {
    const QString file = context_.state.CurrentPageFile;
    // When the current page has no file on disk, Save does nothing.
    if (!FileExists(file))
        return;
    if (!WritePageFile(file, t1_->toPlainText().toUtf8())) {
        context_.dialogs.MessageBox(
            "The page could not be written to " + file +
                ". The page file is as it was; your changes are still in the source window.",
            MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // The surface is reloaded from what was written, not from the text box.
    context_.surface.ReplacePage(ReadWholeFile(file).text);
}
