#pragma once

#include "ElementRef.h"
#include "ToolContext.h"

#include <QGroupBox>
#include <QSize>
#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace pls::page {
class Element;
}

// The panel of "Picture Size...": the width and height of a picture in the page, kept in proportion while
// "Keep proportions" is ticked, and "Original size" for the size of the picture's own file. OK gives the
// picture that size as one step; the file is never touched.
class PictureSizePanel : public QGroupBox {
    Q_OBJECT

public:
    PictureSizePanel(QWidget* parent, ToolContext context);

    // 0 width, 1 height.
    QLineEdit* TPicSize(int index) const { return tSize_[index]; }
    QCheckBox* CkKeep() const { return ckKeep_; }
    QPushButton* bOriginal() const { return bOriginal_; }
    QPushButton* bOKSize(int index) const { return bOKSize_[index]; }

    // Fills the panel from the picture and shows it.
    void EditPictureSize(pls::page::Element& picture);

private:
    // The other field follows the one typed in, while the proportions are kept.
    void Follow(int typed);
    void OnOKSize(int index);
    std::optional<QSize> Typed() const;

    ToolContext context_;
    std::array<QLineEdit*, 2> tSize_{};
    QCheckBox* ckKeep_;
    QPushButton* bOriginal_;
    std::array<QPushButton*, 2> bOKSize_{};
    pls::page::ElementRef picture_;
    QSize original_;   // of the picture's file, as shown; empty when it cannot be read
    QSize proportion_; // what the kept proportions are those of
};
