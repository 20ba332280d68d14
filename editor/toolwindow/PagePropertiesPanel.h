#pragma once

#include "ToolContext.h"

#include <QGroupBox>
#include <array>

class CardLinkField;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpellingLanguageBox;
class Swatch;

// The page's title, colours, body face and size, general alignment and background picture. Every control
// changes the page at once.
class PagePropertiesPanel : public QGroupBox {
    Q_OBJECT

public:
    PagePropertiesPanel(QWidget* parent, ToolContext context);

    // Fills the controls from the page and shows the panel. The face box keeps what it showed.
    void ShowPageProperties();

    QLineEdit* TTitle() const { return tTitle_; }
    QPushButton* bTitle() const { return bTitle_; }
    // 0 link colour, 1 background colour, 2 body text colour.
    Swatch* BoxColor(int index) const { return boxColor_[index]; }
    QComboBox* BoxFace() const { return boxFace_; }
    QComboBox* BoxSize() const { return boxSize_; }
    QRadioButton* OpBod(int index) const { return opBod_[index]; }
    // 0 "Browse", 1 "Remove".
    QPushButton* bBackPic(int index) const { return bBackPic_[index]; }
    QPushButton* bOKProps() const { return bOKProps_; }

private:
    void BuildControls();
    void ChooseColor(int index);
    void ChooseFace();
    void Align(int option);
    void BrowseBackPicture();

    ToolContext context_;
    QLineEdit* tTitle_;
    QPushButton* bTitle_;
    std::array<Swatch*, 3> boxColor_{};
    QComboBox* boxFace_;
    QString refusedFace_; // the face last refused, until another is chosen
    QComboBox* boxSize_;
    std::array<QRadioButton*, 3> opBod_{};
    std::array<QPushButton*, 2> bBackPic_{};
    QPushButton* bOKProps_;
    CardLinkField* tCardLink_ = nullptr;
    SpellingLanguageBox* boxSpelling_ = nullptr;
};
