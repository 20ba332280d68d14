#pragma once

#include "ToolContext.h"

#include <QGroupBox>
#include <array>

class QPlainTextEdit;
class QPushButton;

// The page's HTML as text: editing it enables "Save Changes", which writes it as the page file and shows the
// page from there with its own body settings.
class PageSourcePanel : public QGroupBox {
    Q_OBJECT

public:
    PageSourcePanel(QWidget* parent, ToolContext context);

    QPlainTextEdit* T1() const { return t1_; }
    // 0 "OK", 1 "Save Changes".
    QPushButton* bCloseText(int index) const { return bCloseText_[index]; }

private:
    void SaveChanges();

    ToolContext context_;
    QPlainTextEdit* t1_;
    std::array<QPushButton*, 2> bCloseText_{};
};
